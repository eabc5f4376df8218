#pragma once

#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

namespace game {

class VirusLabTagConfig;

/// Waits until no character of the tag is walking.
class VirusLabWaitArrivalStep final : public IVirusLabCutsceneStep {
public:
    explicit VirusLabWaitArrivalStep(Ref<VirusLabTagConfig> tag);

    void Start() override {}
    bool Tick(float deltaTime) override;

private:
    Ref<VirusLabTagConfig> _tag;
};

}
