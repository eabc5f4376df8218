#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemIconUI;

/// The main menu's survey button: a new survey pays its rewards once; the survey opens every time.
class SurveyButton final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> Reward;

    void OnClick();

private:
    void WhenCreated() override;
};

}
