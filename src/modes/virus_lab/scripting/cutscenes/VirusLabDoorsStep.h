#pragma once

#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

#include <cstdint>
#include <vector>

namespace game {

class VirusLabDoor;

/// A tour of the doors that can now open: the camera visits them by the nearest path from the hero and holds on each
/// while it opens.
class VirusLabDoorsStep final : public IVirusLabCutsceneStep {
public:
    enum class Phase { PanToDoor = 0, OpenDoor = 1 };

    explicit VirusLabDoorsStep(std::vector<Handle<VirusLabDoor>> doors);

    Phase CurrentPhase = Phase::PanToDoor;
    std::int32_t Index = 0;
    float TimeLeft = 0.0f;

    void Start() override;
    bool Tick(float deltaTime) override;

    const std::vector<Handle<VirusLabDoor>>& Doors() const { return _doors; }
    /// Puts the doors into nearest-path order from a point: each next door is the nearest to the one before.
    static void OrderByNearestPath(std::vector<Handle<VirusLabDoor>>& doors, Vector2 from);

private:
    void PanToCurrent();

    std::vector<Handle<VirusLabDoor>> _doors;
};

}
