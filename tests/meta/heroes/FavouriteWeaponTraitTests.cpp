/*
 * Checks that the favourite weapon trait passes the weapon held in the static WeaponContext to its
 * action, using an action that records the weapon it receives.
 */
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/WeaponContext.h"
#include "meta/heroes/TraitPreset.h"

namespace game {
namespace {

/// Remembers the weapon that its last use was credited to.
class WeaponWitness final : public IUnitAction {
public:
    void Apply(Unit&, const UnitActionContext& context) override { Credited = context.WeaponConfig; }
    Ref<WeaponConfig> Credited;
};

using FavouriteWeaponTrait = BattleTest;

TEST_F(FavouriteWeaponTrait, ItsActionIsCreditedToTheWeaponThatTheItemHasJustBuilt) {
    StartBattle();
    const Ref<WeaponWitness> witness = New<WeaponWitness>();
    TraitPresetFavoriteWeapon trait;
    trait.Action = witness;
    const Ref<WeaponConfig> built = New<MeleeWeaponConfig>();
    // Stands in for the item building its weapon. The context is static, so it is cleared again
    // right after the trait has run.
    WeaponContext::WeaponConfig = built;
    trait.Apply(TheHero(), nullptr, 0.0f);
    WeaponContext::WeaponConfig = nullptr;
    EXPECT_EQ(witness->Credited, built);
}

}
}
