/*
 * Changes a weapon's numbers when a modificator is applied to it. Most go through helpers that
 * look for a known finder on a ranged weapon and return a pointer to the number inside it, or null
 * when there is none, in which case nothing changes. Writes go straight into the finder, so
 * modificators add up and the order in which they are applied can matter.
 */
#include "battle/units/weapons/WeaponModificators.h"

#include "battle/units/weapons/Multishot.h"
#include "battle/units/weapons/NearestEnemy.h"
#include "battle/units/weapons/NearestEnemyMultishot.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// The finder of a ranged weapon if it is of that kind, or null.
template <class Finder>
Finder* FinderOf(Weapon& weapon) {
    // The weapon's type is tested first, so the finder of a weapon that is not ranged is left
    // alone.
    return Is<RangedWeapon>(weapon) ? Cast<Finder>(weapon.FindTarget.Get()) : nullptr;
}

// The pointer leads into the finder itself and is valid only as long as that finder lives.
int* ProjectilesCountOf(Weapon& weapon) {
    if (auto* fan = FinderOf<Multishot>(weapon)) {
        return &fan->ProjectilesCount;
    }
    if (auto* aimedFan = FinderOf<NearestEnemyMultishot>(weapon)) {
        return &aimedFan->ProjectilesCount;
    }
    auto* nearest = FinderOf<NearestEnemy>(weapon);
    return nearest ? &nearest->ProjectilesCount : nullptr;
}

// A NearestEnemy finder has a projectile count but no angle, so it gives null here.
float* DispersionAngleOf(Weapon& weapon) {
    if (auto* fan = FinderOf<Multishot>(weapon)) {
        return &fan->DispersionAngle;
    }
    auto* aimedFan = FinderOf<NearestEnemyMultishot>(weapon);
    return aimedFan ? &aimedFan->DispersionAngle : nullptr;
}

}

DESCRIBE(SetProjectilesCountModificator, IWeaponModificator) {
    FIELD(ProjectileCount);
}

void SetProjectilesCountModificator::ApplyTo(Weapon& weapon) {
    if (int* count = ProjectilesCountOf(weapon)) {
        *count = Math::ToInt(ProjectileCount->Get());
    }
}

DESCRIBE(SetDispersionAngleModificator, IWeaponModificator) {
    FIELD(DispersionAngle);
}

void SetDispersionAngleModificator::ApplyTo(Weapon& weapon) {
    if (float* angle = DispersionAngleOf(weapon)) {
        *angle = DispersionAngle->Get();
    }
}

DESCRIBE(AddInstantReloadChanceModificator, IWeaponModificator) {
    FIELD(Chance);
}

void AddInstantReloadChanceModificator::ApplyTo(Weapon& weapon) {
    // Needs no finder, so it works on weapons that are not ranged too.
    weapon.AddInstantReloadChance(Chance->Get());
}

DESCRIBE(HeroFavoriteWeaponTraits::AddProjectilesModificator, IWeaponModificator) {
    FIELD(ProjectileCount);
}

void HeroFavoriteWeaponTraits::AddProjectilesModificator::ApplyTo(Weapon& weapon) {
    if (int* count = ProjectilesCountOf(weapon)) {
        *count += Math::ToInt(ProjectileCount->Get());
    }
}

DESCRIBE(HeroFavoriteWeaponTraits::AddTargetsCountModificator, IWeaponModificator) {
    FIELD(Count);
    FIELD(RepeatTargetsIfNotEnough);
}

void HeroFavoriteWeaponTraits::AddTargetsCountModificator::ApplyTo(Weapon& weapon) {
    if (auto* finder = FinderOf<NearestEnemy>(weapon)) {
        finder->TargetsCount += Math::ToInt(Count->Get());
        // The flag can only be turned on: a later modificator without it does not undo an earlier
        // one.
        finder->RepeatTargetsToCount |= RepeatTargetsIfNotEnough;
    }
}

DESCRIBE(HeroFavoriteWeaponTraits::AddProjectilesPercentModificator, IWeaponModificator) {
    FIELD(AddPercent);
}

void HeroFavoriteWeaponTraits::AddProjectilesPercentModificator::ApplyTo(Weapon& weapon) {
    // The share is taken of the current count, earlier additions included. With 3 projectiles and
    // 10 percent it is 0.3, which is raised to 1 and gives 4; with 20 and 25 percent it is 5 and
    // gives 25.
    if (int* count = ProjectilesCountOf(weapon)) {
        *count += std::max(1, Math::ToInt(AddPercent->Get() * static_cast<float>(*count) / 100.0f));
    }
}

DESCRIBE(HeroFavoriteWeaponTraits::AddDispersionAnglePercentModificator, IWeaponModificator) {
    FIELD(AddPercent);
}

void HeroFavoriteWeaponTraits::AddDispersionAnglePercentModificator::ApplyTo(Weapon& weapon) {
    // At 25 percent, 40 degrees become 50, and a second application makes them 62.5.
    if (float* angle = DispersionAngleOf(weapon)) {
        *angle *= 1.0f + AddPercent->Get() / 100.0f;
    }
}

DESCRIBE(HeroFavoriteWeaponTraits::AddDispersionAngleModificator, IWeaponModificator) {
    FIELD(Add);
}

void HeroFavoriteWeaponTraits::AddDispersionAngleModificator::ApplyTo(Weapon& weapon) {
    // Order matters next to a percentage: 40 degrees plus 10 and then 25 percent give 62.5, the
    // other way round 60.
    if (float* angle = DispersionAngleOf(weapon)) {
        *angle += Add->Get();
    }
}

}
