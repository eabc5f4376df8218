#pragma once

#include "battle/behaviours/bot/BotV4Danger.h"
#include "battle/behaviours/bot/BotV4Path.h"
#include "battle/behaviours/bot/BotV4Retreat.h"

namespace engine {
class Transform;
}

namespace game {

/// What the bot knows and intends. The core fills in the world before each run of the ladder; a goal writes the plan.
class BotV4Context final : public virtual Object {
public:
    Handle<Unit> Hero;
    Handle<Collider> HeroCollider;
    Ref<BotV4Grid> Grid;
    Ref<BotV4Danger> Danger;
    Ref<BotV4Path> Path;
    Ref<BotV4Retreat> Retreat;
    Handle<game::Battle> Battle;  ///< None before the first plan.

    Vector2 HeroPos;
    Vector2 Origin;  ///< Where routes start.
    float HeroHealth = 0.0f;
    float HeroMaxHealth = 0.0f;
    float WeaponRange = 0.0f;  ///< The longest among its weapons.
    float CollectRange = 0.0f;
    float HeroRadius = 0.0f;
    bool HasWeapon = false;
    bool Wounded = false;

    int EnemiesNear = 0;  ///< Within CrowdRadius.
    float CrowdRadius = 0.0f;
    bool Surrounded = false;
    bool ForceFlee = false;            ///< The reactor asked for this plan.
    bool RetreatedSurrounded = false;  ///< The last plan was to break out.

    BotV4State State = BotV4State::Idle;
    Vector2 Target;
    bool HasTarget = false;
    int SafeSteps = 0;

    std::vector<Vector2> PathBuffer;  ///< The committed route.
    std::vector<Handle<Transform>> MarkerBuffer;
    std::vector<Handle<Transform>> ZoneBuffer;

    /// With an unbound grid, and a danger map, a planner and a retreat for it.
    BotV4Context();

    void PlanMove(BotV4State state, Vector2 target, int safeSteps);
    /// For a route to the planned target.
    BotV4Request RequestFor(std::string_view rule) const;
};

}
