/*
 * Gives weapon tests a running battle and a log of what its weapons fire. GiveGun and GiveSword
 * equip the hero and pass the new weapon through Watch, whose callback appends to Shots whenever a
 * projectile is initialised. Tests then step the battle and read Shots directly or through
 * ShootIndices and ExpectShotsAt.
 */
#pragma once

#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/weapons/MeleeWeapon.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"

namespace game {

/// A started battle that notes every projectile and strike of the weapons that it hands out.
class WeaponTest : public BattleTest {
protected:
    struct Shot {
        float Time = 0.0f;
        ProjectileInitContext Context;
        // The type needs its namespace because the member of the same name hides it inside this
        // struct.
        Handle<game::Projectile> Projectile;
    };

    std::vector<Shot> Shots;

    WeaponTest() { StartBattle(); }

    RangedWeapon& GiveGun(std::string_view changes = "{}") { return *Cast<RangedWeapon>(&Watch(GivePistol(changes))); }

    /// Tests/Weapons/Sword with changes, which are given without their braces.
    MeleeWeapon& GiveSword(const std::string& changes = "") {
        // The number of weapons already held makes the name: with one in hand it is Sword1. Two
        // swords given in a row thus get separate config files.
        const std::string name = "Sword" + std::to_string(TheHero().GetWeapons().size());
        // The comma is added just when there are changes, since a leading one would break the
        // JSON.
        AddContent("configs/" + name + ".json",
                   "{" + changes + (changes.empty() ? "" : ",") + R"("$base": "Tests/Weapons/Sword"})");
        return *Cast<MeleeWeapon>(&Watch(*TheHero().AddWeapon(*Assets::Require<WeaponConfig>(name), -1, true)));
    }

    static Unit& SpawnTarget(Vector2 position) { return SpawnEnemy(position, R"({"Stats": {"Health": 1000}})"); }

    std::vector<int> ShootIndices() const {
        std::vector<int> indices;
        for (const Shot& shot : Shots) {
            indices.push_back(shot.Context.ShootIndex);
        }
        return indices;
    }

    /// Within a step or two.
    void ExpectShotsAt(const std::vector<float>& times, float tolerance = 0.05f) const {
        // Stops before the loop when the counts differ, because the loop indexes Shots by the
        // length of times.
        ASSERT_EQ(Shots.size(), times.size());
        for (size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(Shots[i].Time, times[i], tolerance) << "shot " << i;
        }
    }

private:
    Weapon& Watch(Weapon& weapon) {
        // The callback captures the fixture, so a watched weapon must not fire after the fixture
        // is gone.
        weapon.ProjectileInitActions.Add([this](Projectile& projectile, const ProjectileInitContext& context) {
            Shots.push_back({TheBattle().Time, context, projectile});
        });
        return weapon;
    }
};

}
