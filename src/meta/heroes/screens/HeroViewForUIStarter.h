#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class HeroViewForUI;

/// Shows the selected hero in the player's equipment on its figure as soon as the figure is created.
class HeroViewForUIStarter final : public BehaviourWithPlayerProfile {
public:
    Handle<HeroViewForUI> View;

private:
    void WhenCreated() override;
};

}
