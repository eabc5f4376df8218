#pragma once

#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

#include <vector>

namespace game {

class VirusLabDoor;

/// Opens its doors at once and waits for their opening time; the camera stays where it is.
class VirusLabOpenDoorStep final : public IVirusLabCutsceneStep {
public:
    explicit VirusLabOpenDoorStep(std::vector<Handle<VirusLabDoor>> doors);

    float TimeLeft = 0.0f;

    void Start() override;
    bool Tick(float deltaTime) override;

private:
    std::vector<Handle<VirusLabDoor>> _doors;
};

}
