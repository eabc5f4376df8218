/*
 * Holds a cutscene for a fixed time, which Start loads and Tick counts down.
 */
#pragma once

#include "modes/virus_lab/scripting/cutscenes/IVirusLabCutsceneStep.h"

namespace game {

/// A pause; a time of 0 lasts one tick.
class VirusLabWaitStep final : public IVirusLabCutsceneStep {
public:
    explicit VirusLabWaitStep(float time) : _time(time) {}

    float TimeLeft = 0.0f;

    void Start() override { TimeLeft = _time; }
    // A time of 0.5 with ticks of 0.2 leaves 0.3, 0.1 and -0.1, ending on the third tick.
    bool Tick(float deltaTime) override {
        TimeLeft -= deltaTime;
        return TimeLeft <= 0.0f;
    }

private:
    float _time;
};

}
