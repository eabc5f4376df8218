/*
 * Checks whether the hero already stands in an enterable zone from CollectZones, and if so plans
 * to stay there. The first match in buffer order wins. Without a match TryPlan returns false and
 * does not itself touch the target or the state.
 */
#include "battle/behaviours/bot/BotV4HoldGoal.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4Goals.h"
#include "battle/behaviours/bot/BotV4Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

bool IsInside(const Transform& zone, Vector2 point) {
    const Handle<Collider> collider = zone.GetComponent<Collider>();
    if (!collider) {
        return (zone.Position2D() - point).SqrMagnitude() <= BotV4HoldGoal::HoldRadius * BotV4HoldGoal::HoldRadius;
    }
    const Vector3 size = collider->Bounds().Size;
    // The longer side decides: a zone of 50 by 10 is refused even with the hero inside. A collider
    // that is no trigger is refused too.
    return collider->IsTrigger() && collider->OverlapPoint(point) &&
           std::max(size.X, size.Y) <= BotV4HoldGoal::MaxHoldZoneSize;
}

}

bool BotV4HoldGoal::TryPlan(BotV4Context& context) {
    BotV4Goals::CollectZones(context);
    for (const Handle<Transform>& zone : context.ZoneBuffer) {
        if (zone && BotV4Goals::IsHeroEnterable(context, *zone) && IsInside(*zone, context.HeroPos)) {
            BotV4Log::Decision("[Hold] pick: держим в зоне {0}", zone->GetSceneObject().Name());
            context.HasTarget = false;
            context.State = BotV4State::GoToObjective;
            return true;
        }
    }
    return false;
}

}
