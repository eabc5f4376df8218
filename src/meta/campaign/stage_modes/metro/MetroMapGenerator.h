#pragma once

#include "meta/campaign/stage_modes/metro/MetroMap.h"

#include <vector>

namespace game {

class IRandom;
class MetroConfig;

/// Builds the map of a metro run from its seed: random paths from the single first node to the single last one, their
/// crossings undone, and each row's nodes and connections read off the paths. The same seed gives the same map.
class MetroMapGenerator final {
public:
    const MetroConfig* Config = nullptr;
    Ref<IRandom> Random;

    Ref<MetroMap> Generate(const MetroConfig& config, int seed);

private:
    using Path = std::vector<int>;

    std::vector<Path> GeneratePaths();
    Path GeneratePath(int index);
    int NextColumn(int previous);
    static void RemovePathCrossings(std::vector<Path>& paths, int rows);
    static bool SwapCrossingsAt(std::vector<Path>& paths, int row);
    Ref<MetroMap> BuildMap(const std::vector<Path>& paths) const;
};

}
