/*
 * Answers yes or no to decide whether a projectile's actions run. Some tests look at a hit, some
 * at the launch, and some at the projectile alone; the last kind can be combined with All, Any and
 * Not. LaunchCondition lets one test serve both launch and hit by leaving out the unit. How often
 * a test is asked can matter, because ByChance draws a random number and OncePerShot remembers its
 * last answer.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileConditions.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/random/IRandom.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProjectileConditions::ByChance, IProjectileHitCondition) {
    FIELD(Percent);
}

bool ProjectileConditions::ByChance::IsMet(Projectile& projectile, const ProjectileInitContext& context,
                                           game::Unit& unit) {
    // Each call draws a new number, so asking twice about the same hit can give two different
    // answers.
    const float roll = Battle::Active->Random->NextPercent();
    // The comparison is strict: with a percentage of 25, a roll of 24.9 passes and a roll of 25
    // fails.
    return roll < Percent->Get();
}

DESCRIBE(ProjectileConditions::ByUnit, IProjectileHitCondition) {
    FIELD(Unit);
}

bool ProjectileConditions::ByUnit::IsMet(Projectile& projectile, const ProjectileInitContext& context,
                                         game::Unit& unit) {
    return Unit->IsMet(unit);
}

DESCRIBE(ProjectileConditions::LaunchCondition, IProjectileInitCondition, IProjectileHitCondition) {}

// Drops the unit and forwards to the overload that the subclass supplies. It is final, so a
// subclass cannot give a hit a different test from the launch.
bool ProjectileConditions::LaunchCondition::IsMet(Projectile& projectile, const ProjectileInitContext& context,
                                                  game::Unit& unit) {
    return IsMet(projectile, context);
}

DESCRIBE(ProjectileConditions::ByShotCount, ProjectileConditions::LaunchCondition) {
    FIELD(EveryShotNum);
}

bool ProjectileConditions::ByShotCount::IsMet(Projectile& projectile, const ProjectileInitContext& context) {
    const int period = Math::ToInt(EveryShotNum->Get());
    // The check of the period comes first because a remainder by 0 is undefined. With a period of
    // 3 the condition holds for the indices 0, 3 and 6, so index 0 passes with any valid period.
    return period >= 1 && context.ShootIndex % period == 0;
}

DESCRIBE(ProjectileConditions::OncePerShot, ProjectileConditions::LaunchCondition) {}

bool ProjectileConditions::OncePerShot::IsMet(Projectile& projectile, const ProjectileInitContext& context) {
    // Without a weapon or with a negative index there is no attack to remember, so the condition
    // holds and nothing is stored.
    if (!context.Weapon || context.ShootIndex < 0) {
        return true;
    }
    // Only a weapon that is not yet in the map triggers the clean-up of entries whose weapon is
    // gone. This keeps the map from growing with dead weapons, without a scan at each test.
    if (!States.contains(context.Weapon)) {
        std::erase_if(States, [](const auto& entry) { return !entry.first; });
    }
    // Stores the new index and compares it with the old one in a single step: the indices 4, 4, 5
    // give true, false, true. A new entry starts at the lowest int, which cannot equal an index of
    // 0 or more, so the first question passes.
    return std::exchange(States[context.Weapon].ShootIndex, context.ShootIndex) != context.ShootIndex;
}

DESCRIBE(ProjectileConditions::ByVariable, ProjectileConditions::LaunchCondition) {
    FIELD(Value);
    FIELD(Comparer);
}

bool ProjectileConditions::ByVariable::IsMet(Projectile& projectile, const ProjectileInitContext& context) {
    // The value is read at each test, so the answer at a hit may differ from the one at launch.
    return Comparer.IsMet(Value->Get());
}

DESCRIBE(ProjectileConditions::AlwaysTrue, IProjectileCondition) {}

bool ProjectileConditions::AlwaysTrue::IsMet(Projectile& projectile) {
    return true;
}

DESCRIBE(ProjectileConditions::AlwaysFalse, IProjectileCondition) {}

bool ProjectileConditions::AlwaysFalse::IsMet(Projectile& projectile) {
    return false;
}

DESCRIBE(ProjectileConditions::All, IProjectileCondition) {
    FIELD(Conditions);
}

bool ProjectileConditions::All::IsMet(Projectile& projectile) {
    // Stops at the first condition that fails, so the later ones are not asked.
    return std::ranges::all_of(Conditions, [&](const auto& condition) { return condition->IsMet(projectile); });
}

DESCRIBE(ProjectileConditions::Any, IProjectileCondition) {
    FIELD(Conditions);
}

bool ProjectileConditions::Any::IsMet(Projectile& projectile) {
    // Stops at the first condition that holds.
    return std::ranges::any_of(Conditions, [&](const auto& condition) { return condition->IsMet(projectile); });
}

DESCRIBE(ProjectileConditions::Not, IProjectileCondition) {
    FIELD(Condition);
}

bool ProjectileConditions::Not::IsMet(Projectile& projectile) {
    return !Condition->IsMet(projectile);
}

DESCRIBE(ProjectileConditions::Ghost, IProjectileCondition) {}

bool ProjectileConditions::Ghost::IsMet(Projectile& projectile) {
    return projectile.IsGhost;
}

}
