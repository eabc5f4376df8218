/*
 * Runs the hero seen on the travelling road through its equipment, its attacks and its lean while
 * running. Equipping replaces the weapon views, and these decide how long the next attack takes. A
 * shot is kept in the Projectiles list until it has reached the shoot point, and the two angles
 * move over time towards a target set by starting or completing the travel. The tests advance all
 * this with Run, which steps the frames and the hero together.
 */
#include "meta/heroes/EquipmentFixture.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/modes/traveling/HeroViewInTraveling.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

namespace game {
namespace {

/// The road's hero with two weapon slots, the shoot point 3 units ahead, over the fixture's catalogue given weapons
/// from the game's content.
class HeroViewInTravelingTest : public EquipmentFixture {
protected:
    HeroViewInTravelingTest() {
        // The game's configuration is shared beyond this fixture, so the old catalogue is kept and
        // put back in the destructor.
        _previous = Game::Config()->Equipments;
        Game::Config()->Equipments = Catalogue;
        Sword->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/GearMelee");
        Gun->WeaponArchetype = Assets::Load<WeaponConfig>("Weapons/Pistol");
        Catalogue->RangedWeapons = {Gun};
        Hero = Spawn(R"({ "Name": "Road", "Children": [
          { "Name": "Hero", "HeroViewInTraveling": { "HeroWeaponsHolder": "Weapons", "ShootPoint": "ShootPoint" },
            "Children": [
              { "Name": "Weapons", "HeroWeaponsHolder": { "Points": ["Left", "Right"] }, "Children": [
                { "Name": "Left", "Position": [-1, 1] }, { "Name": "Right", "Position": [1, 1] } ] } ] },
          { "Name": "ShootPoint", "Position": [3, 1] } ] })")
                   ->GetComponentInChildren<HeroViewInTraveling>();
    }

    ~HeroViewInTravelingTest() override { Game::Config()->Equipments = _previous; }

    Ref<EquipmentItem> Worn(const Ref<EquipmentItemConfig>& config) {
        Ref<EquipmentItem> item = Built(config, 0, 0);
        // The slot number is the number of the item's equipment class, so a sword and a gun take
        // different slots.
        item->Slot = static_cast<int32_t>(config->Class);
        return item;
    }

    void Run(float seconds) const {
        // The small tolerance absorbs rounding in the summed frame times: at 1.4995 of 1.5 s the
        // loop stops instead of running one frame too many.
        for (float elapsed = 0.0f; elapsed < seconds - 0.001f; elapsed += engine::Time::Delta()) {
            RunFrames();
            // The hero is stepped by hand with the same delta that the loop counts, so its timers
            // and the elapsed time stay together.
            Hero->DoUpdate(engine::Time::Delta());
        }
    }

    Ref<EquipmentItemConfig> Gun = MakeItem("Equipment/Gun", EquipmentClass::RangedWeapon);
    Handle<HeroViewInTraveling> Hero;

private:
    Ref<EquipmentsConfig> _previous;
};

TEST_F(HeroViewInTravelingTest, ASwingTakesLongerThanAShotAndWithoutWeaponsTheHeroSwings) {
    // Nothing has been equipped yet, and the melee time is the fallback.
    EXPECT_FLOAT_EQ(Hero->TimeForNextAttack(), Hero->MeleeTime);
    Hero->SetEquipTo(nullptr, {Worn(Sword)});
    ASSERT_EQ(Hero->Weapons.size(), 1u);
    EXPECT_FLOAT_EQ(Hero->TimeForNextAttack(), Hero->MeleeTime);
    // The new set replaces the old one, so the count stays at one and the sword no longer affects
    // the attack time.
    Hero->SetEquipTo(nullptr, {Worn(Gun)});
    ASSERT_EQ(Hero->Weapons.size(), 1u);
    EXPECT_TRUE(Is<RangedWeaponConfig>(Hero->Weapons[0].Config.Get())) << "each view knows its weapon";
    EXPECT_FLOAT_EQ(Hero->TimeForNextAttack(), Hero->ProjectileTime);
}

TEST_F(HeroViewInTravelingTest, AShotFliesToTheShootPointInItsTimeHittingNothingAndIsGone) {
    Hero->SetEquipTo(nullptr, {Worn(Gun)});
    Hero->StartTraveling();
    Hero->DoAttack();
    ASSERT_EQ(Hero->Projectiles.size(), 1u);
    // The handle is taken now because the list entry is removed when the flight ends.
    const Handle<Projectile> shot = Hero->Projectiles[0].Projectile;
    for (const Handle<engine::Collider>& collider :
         shot->GetSceneObject().GetComponentsInChildren<engine::Collider>()) {
        // With its colliders off the shot cannot touch anything on its way.
        EXPECT_FALSE(collider->IsEnabled());
    }
    // ShootPoint stands at x = 3 and is no child of the hero, so the hero's own movement does not
    // shift the target.
    EXPECT_NEAR(Hero->Projectiles[0].EndPosition.X, 3.0f, 0.001f);
    Run(Hero->ProjectileTime * 0.5f);
    const float halfway = shot->GetTransform().LocalPosition().X;
    EXPECT_GT(halfway, Hero->Projectiles[0].StartPosition.X);
    EXPECT_LT(halfway, 3.0f);
    // Together with the first half this runs 1.5 times the flight time, enough for the shot to
    // arrive and leave the list.
    Run(Hero->ProjectileTime);
    EXPECT_TRUE(Hero->Projectiles.empty());
    // The object itself is checked one frame after its entry has gone; an empty handle shows that
    // it was destroyed.
    RunFrames();
    EXPECT_FALSE(shot);
}

TEST_F(HeroViewInTravelingTest, TheHeroLeansIntoItsRunAndStraightensWhenItStops) {
    Hero->StartTraveling();
    // The lean builds up gradually; after 1.5 s both angles must lie within half a degree of their
    // targets, -20 and -15.
    Run(1.5f);
    EXPECT_NEAR(Hero->HeroAngle.Value, -20.0f, 0.5f);
    EXPECT_NEAR(Hero->HeroWeaponAngle.Value, -15.0f, 0.5f);
    Hero->CompleteTraveling();
    Run(1.5f);
    EXPECT_NEAR(Hero->HeroAngle.Value, 0.0f, 0.5f);
}

}
}
