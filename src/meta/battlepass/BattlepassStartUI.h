#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class Text;

/// The popup that announces a new season; continue opens the pass window.
class BattlepassStartUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Button> ContinueButton;
    Handle<Text> TimeRemainText;

    void OnShow();

private:
    void WhenCreated() override;
    void RefreshTimer();
};

}
