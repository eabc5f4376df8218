/*
 * Turns a seed into a map in three steps: draw the paths, undo their crossings, then merge them
 * into nodes and connections. A path holds one column for each row, so paths that share a column
 * in a row share that node. Generate sets Config and Random before anything else, because the
 * helpers read them. The number and order of the draws are part of the result: changing either
 * gives another map for the same seed.
 */
#include "meta/campaign/stage_modes/metro/MetroMapGenerator.h"

#include "core/random/SystemRandom.h"
#include "meta/campaign/stage_modes/SeedMixer.h"
#include "meta/campaign/stage_modes/metro/MetroConfig.h"

#include <algorithm>
#include <set>

namespace game {

/// Every draw comes from one source seeded with the run's start, in a fixed order.
Ref<MetroMap> MetroMapGenerator::Generate(const MetroConfig& config, int seed) {
    Config = &config;
    Random = New<SystemRandom>(SeedMixer::Mix(seed));
    std::vector<Path> paths = GeneratePaths();
    RemovePathCrossings(paths, config.TotalRows);
    return BuildMap(paths);
}

std::vector<MetroMapGenerator::Path> MetroMapGenerator::GeneratePaths() {
    std::vector<Path> paths;
    for (int index = 0; index < Config->PathCount; ++index) {
        paths.push_back(GeneratePath(index));
    }
    return paths;
}

/// From column 0 to column 0; the first paths step left, centre and right, the others drift a column at most.
MetroMapGenerator::Path MetroMapGenerator::GeneratePath(int index) {
    const int rows = Config->TotalRows;
    // The zeros stay in the first and the last row, which makes all paths meet there. With 15
    // rows, row 1 is set apart and rows 2 to 13 drift.
    Path path(rows, 0);
    if (rows > 2) {
        // With the default of 3 branches, paths 0, 1 and 2 go to columns -1, 0 and 1 without using
        // a draw.
        path[1] = index < Config->InitialBranches ? index - 1 : Random->NextInt(-1, 2);
    }
    for (int row = 2; row <= rows - 2; ++row) {
        path[row] = NextColumn(path[row - 1]);
    }
    return path;
}

int MetroMapGenerator::NextColumn(int previous) {
    // The draw picks by position, so the order of stay, left, right also decides the map. At an
    // edge column only two candidates remain.
    std::vector<int> candidates = {previous};
    if (previous > -Config->HalfColumns()) {
        candidates.push_back(previous - 1);
    }
    if (previous < Config->HalfColumns()) {
        candidates.push_back(previous + 1);
    }
    return candidates[Random->NextInt(static_cast<int>(candidates.size()))];
}

void MetroMapGenerator::RemovePathCrossings(std::vector<Path>& paths, int rows) {
    for (int row = 0; row <= rows - 2; ++row) {
        // A swap can make a new crossing with a third path, so passes repeat until one changes
        // nothing. Each swap lowers the number of crossings at this row, so the loop ends. Rows
        // already handled stay uncrossed, since only later columns move.
        while (SwapCrossingsAt(paths, row)) {
        }
    }
}

/// One pass over every pair: two paths whose order flips between the row and the next swap their tails.
bool MetroMapGenerator::SwapCrossingsAt(std::vector<Path>& paths, int row) {
    bool swapped = false;
    for (size_t first = 0; first < paths.size(); ++first) {
        for (size_t second = first + 1; second < paths.size(); ++second) {
            Path& p = paths[first];
            Path& q = paths[second];
            // Paths going 0 to 1 and 1 to 0 cross; after the swap they go 0 to 0 and 1 to 1. Paths
            // that share a column in either row only touch, and are left alone.
            const bool leftThenRight = p[row] < q[row] && p[row + 1] > q[row + 1];
            const bool rightThenLeft = p[row] > q[row] && p[row + 1] < q[row + 1];
            if (leftThenRight || rightThenLeft) {
                std::swap_ranges(p.begin() + row + 1, p.end(), q.begin() + row + 1);
                swapped = true;
            }
        }
    }
    return swapped;
}

Ref<MetroMap> MetroMapGenerator::BuildMap(const std::vector<Path>& paths) const {
    const Ref<MetroMap> map = New<MetroMap>();
    const int rows = Config->TotalRows;
    map->Rows.resize(rows);
    map->Rows[0].push_back(MetroMapNode{0, 0, {}});
    for (int row = 1; row < rows; ++row) {
        // The set merges shared columns and yields them in ascending order.
        std::set<int> columns;
        for (const Path& path : paths) {
            columns.insert(path[row]);
        }
        for (int column : columns) {
            map->Rows[row].push_back(MetroMapNode{column, row, {}});
        }
    }
    for (int row = 0; row <= rows - 2; ++row) {
        for (const Path& path : paths) {
            MetroMapNode* node = map->GetNode(row, path[row]);
            // Several paths may take the same step, which must give one connection.
            if (node && std::find(node->Connections.begin(), node->Connections.end(), path[row + 1]) ==
                            node->Connections.end()) {
                node->Connections.push_back(path[row + 1]);
            }
        }
    }
    for (std::vector<MetroMapNode>& row : map->Rows) {
        for (MetroMapNode& node : row) {
            std::sort(node.Connections.begin(), node.Connections.end());
        }
    }
    return map;
}

}
