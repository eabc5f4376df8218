#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class HeroViewInEquipment;

/// Dresses its battle-look hero as the player's own as soon as the hero is created.
class HeroViewInEquipmentStarter final : public BehaviourWithPlayerProfile {
public:
    Handle<HeroViewInEquipment> View;

private:
    void WhenCreated() override;
};

}
