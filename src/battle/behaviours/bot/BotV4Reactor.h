#pragma once

#include "engine/math/Vector2.h"

namespace game {

class BotV4Context;

/// Watches, between plans, for an enemy or a projectile that is about to reach the hero.
class BotV4Reactor {
public:
    float Cooldown = 0.0f;

    /// Whether something that flies by that step from the start runs into the hero.
    static bool Crosses(Vector2 start, Vector2 step, Vector2 heroPosition, float heroRadius);

    /// True when the bot must plan again at once. It is quiet while the hero is fleeing already.
    bool Tick(const BotV4Context& context, float time);
};

}
