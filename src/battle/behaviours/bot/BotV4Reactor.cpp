/*
 * Raises an alarm when something is on course to hit the hero within the lead time of BotV4Tune.
 * Tick counts the cooldown down, then asks about enemies and, only if none is closing in, about
 * projectiles. An alarm starts the cooldown; a quiet tick does not, so the checks go on at the
 * next call.
 */
#include "battle/behaviours/bot/BotV4Reactor.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

namespace {

float DistanceToSegment(Vector2 point, Vector2 start, Vector2 step) {
    const float sqrLength = step.SqrMagnitude();
    // A step of almost no length is treated as a point, which avoids dividing by zero. From (0, 0)
    // with step (4, 0), the point (6, 1) gives 24 / 16 = 1.5, clamped to 1 below, so the distance
    // is measured to (4, 0).
    const float along = sqrLength > BotV4Tune::Tiny ? Vector2::Dot(point - start, step) / sqrLength : 0.0f;
    return Vector2::Distance(point, start + step * Math::Clamp01(along));
}

bool IsEnemyClosingIn(const Battle& battle, Vector2 heroPosition, float heroRadius) {
    return std::ranges::any_of(battle.Enemies, [&](const Ref<Unit>& enemy) {
        if (enemy->Health->Health <= 0.0f || !enemy->Move) {
            return false;
        }
        const Vector2 toHero = heroPosition - enemy->Transform->Position;
        // Only the speed towards the hero counts: an enemy that moves sideways at 5 has 0 here and
        // raises no alarm.
        const float approachSpeed = Vector2::Dot(enemy->Move->Velocity(), toHero.Normalized());
        const float gap = toHero.Magnitude() - enemy->Transform->ColliderSize - heroRadius;
        return approachSpeed > 0.0f && gap <= approachSpeed * BotV4Tune::ReactionLead;
    });
}

bool IsProjectileIncoming(Vector2 heroPosition, float heroRadius) {
    return std::ranges::any_of(DirectProjectile::ActiveProjectiles(), [&](const Handle<DirectProjectile>& projectile) {
        if (!projectile || !projectile->IsActiveAndEnabled() || projectile->IsAllyProjectile()) {
            return false;
        }
        const Vector2 step = projectile->GetVelocity() * BotV4Tune::ReactionLead;
        return BotV4Reactor::Crosses(projectile->GetTransform().Position2D(), step, heroPosition, heroRadius);
    });
}

}

bool BotV4Reactor::Crosses(Vector2 start, Vector2 step, Vector2 heroPosition, float heroRadius) {
    // Something flying away does not count, even if it still overlaps the hero.
    return Vector2::Dot(step, heroPosition - start) > 0.0f &&
           DistanceToSegment(heroPosition, start, step) <= heroRadius;
}

bool BotV4Reactor::Tick(const BotV4Context& context, float time) {
    Cooldown -= time;
    if (Cooldown > 0.0f || !context.Battle || context.State == BotV4State::Flee) {
        return false;
    }
    const Vector2 position = context.Hero->Transform->Position;
    if (!IsEnemyClosingIn(*context.Battle, position, context.HeroRadius) &&
        !IsProjectileIncoming(position, context.HeroRadius)) {
        return false;
    }
    Cooldown = BotV4Tune::ReactionInterval;
    return true;
}

}
