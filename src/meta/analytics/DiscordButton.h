#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemIconUI;

/// The main menu's community-link button: it pays its reward once and opens the link every time.
class DiscordButton final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> Reward;

    void OnClick();

private:
    void WhenCreated() override;
};

}
