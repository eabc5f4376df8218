/*
 * Plans a walk to shooting distance from the nearest living enemy. TryPlan refuses without a
 * weapon or a suitable enemy; otherwise the position from NearestReachableEnemy goes through
 * StandOffPoint, and the result becomes the target of a Seek move.
 */
#include "battle/behaviours/bot/BotV4SeekGoal.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {

// An enemy counts as reachable when its own position can be stood on; no path is searched here.
// The result is empty when none qualifies.
std::optional<Vector2> NearestReachableEnemy(const BotV4Context& context) {
    std::optional<Vector2> nearest;
    float nearestSqr = Math::Infinity;
    for (const Ref<Unit>& enemy : context.Battle->Enemies) {
        const Vector2 position = enemy->Transform->Position;
        const float sqr = (position - context.HeroPos).SqrMagnitude();
        if (sqr < nearestSqr && enemy->Health->Health > 0.0f && context.Grid->IsStandable(position)) {
            nearestSqr = sqr;
            nearest = position;
        }
    }
    return nearest;
}

// A weapon range of 8 gives 4, and one of 20 gives the cap of 6 rather than 10. A range of 0 or
// less takes the whole EngageRange.
float EngageDistance(float weaponRange) {
    if (weaponRange <= 0.0f) {
        return BotV4Tune::EngageRange;
    }
    return std::min(weaponRange * BotV4Tune::EngageRangeFactor, BotV4Tune::EngageRange);
}

bool HasLineOfSight(Vector2 from, Vector2 to) {
    return !Physics::Linecast(from, to, QueryFilter::Solid(LayerMask::Only(Battle::Config->Layers.Environment)));
}

/// The place to shoot from; the enemy's own when the hero could not stand or see there.
Vector2 StandOffPoint(const BotV4Context& context, Vector2 enemy) {
    const Vector2 toHero = context.HeroPos - enemy;
    // A hero on top of the enemy leaves no direction to normalise.
    if (toHero.SqrMagnitude() < BotV4Tune::Tiny) {
        return enemy;
    }
    // The distance is measured from the enemy, so a hero that is too close backs off: with a
    // weapon range of 8 and the hero 2 units away, the point lies 2 units behind the hero.
    const Vector2 point = enemy + toHero.Normalized() * EngageDistance(context.WeaponRange);
    return context.Grid->IsStandable(point) && HasLineOfSight(point, enemy) ? point : enemy;
}

}

bool BotV4SeekGoal::TryPlan(BotV4Context& context) {
    if (!context.HasWeapon) {
        BotV4Log::Refuse("[Seek] refuse: нет оружия");
        return false;
    }
    const std::optional<Vector2> enemy = NearestReachableEnemy(context);
    if (!enemy) {
        BotV4Log::Refuse("[Seek] refuse: enemies={0}, достижимых нет", context.Battle->Enemies.size());
        return false;
    }
    context.PlanMove(BotV4State::Seek, StandOffPoint(context, *enemy), 0);
    BotV4Log::Decision("[Seek] pick: enemy={0:F1} target={1:F1} d={2:F1}", *enemy, context.Target,
                       Vector2::Distance(*enemy, context.HeroPos));
    return true;
}

}
