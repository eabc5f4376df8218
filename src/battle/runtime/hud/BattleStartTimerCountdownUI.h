#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

/// Marks the part of something shown before a wave whose destruction lets the wave start.
class BattleWaitStartHolder final : public Component {};

/// Counts down to the start of a fight between players, in unscaled time, and then removes itself.
class BattleStartTimerCountdownUI final : public Component {
public:
    float Seconds = 0.0f;
    Handle<Label> TimerText;
    Handle<SceneObject> PauseObject;  ///< Destroyed at zero, which releases the wave.
    std::string GoTextString;         ///< A text key.
    Handle<SceneObject> Animation;    ///< Restarted as the count begins.
    float RemainTime = 0.0f;
    bool PauseObjectDestroyed = false;

    void Setup(float seconds) { Seconds = seconds; }

protected:
    void WhenStarted() override;

private:
    void EachFrame() override;
};

}
