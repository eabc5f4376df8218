#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class BattlePauseUI;

/// Keeps the game paused for a few more seconds after the pause screen, counts them down, and removes itself.
class BattleUnpauseTimerCountdownUI final : public Component {
public:
    float Seconds = 0.0f;
    Handle<Label> TimerText;
    std::string GoTextString;       ///< A text key.
    Handle<BattlePauseUI> PauseUI;  ///< A bare one, which only holds the pause.
    float RemainTime = 0.0f;

private:
    void WhenCreated() override;
    void EachFrame() override;

    void Refresh();
};

}
