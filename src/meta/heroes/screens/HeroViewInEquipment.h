#pragma once

#include "core/math/MinMax.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class HeroView;
class HeroWeaponsHolder;

/// A hero in the look of the battle, holding the views of its worn weapons, that swings one of them now and then.
class HeroViewInEquipment final : public BehaviourWithPlayerProfile {
public:
    Handle<game::HeroView> HeroView;
    Handle<game::HeroWeaponsHolder> HeroWeaponsHolder;
    MinMax AttackTime{1.5f, 3.0f};  ///< Seconds between two swings, both ends included.
    float TimeToAttack = 1;

    /// Dresses the hero as the current player's own, with every worn weapon.
    void Refresh();

private:
    void EachFrame() override;
    void PlayFakeAttack();
};

}
