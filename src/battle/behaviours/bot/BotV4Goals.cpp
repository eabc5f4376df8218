/*
 * Builds the goals that choose among candidates in the battle, each a BotV4TableGoal set up with a
 * name, a few settings and a function that offers points or zones. Those functions search the
 * battle, the scene or the registries anew when called, and share the context's zone and marker
 * buffers as scratch space. Door and Chest also keep state of their own between their callbacks,
 * held in an object that the callbacks capture.
 */
#include "battle/behaviours/bot/BotV4Goals.h"

#include "battle/behaviours/bot/BotV4Context.h"
#include "battle/behaviours/bot/BotV4TableGoal.h"
#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/behaviours/bot/BotV4Zone.h"
#include "battle/behaviours/level/ObjectiveRegistries.h"
#include "battle/behaviours/level/TimeChest.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnTrigger.h"
#include "battle/runtime/spawning/UnitSpawnPoint.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace game::BotV4Goals {

namespace {

/// The zones of the chests that were offered in this run, by index.
struct ChestZones final : Object {
    std::vector<BotV4Zone> Zones;
};

// The index comes back through BestIndex when this zone wins; callers with no use for it leave it
// at 0.
void OfferInside(BotV4TableGoal& goal, const BotV4Zone& zone, int index = 0) {
    goal.OfferInZone(zone.Collider->Bounds(), zone, index);
}

bool IsLivingAlly(const BotV4Context& context, const Unit& unit) {
    return &unit != context.Battle->Hero.Get() && !unit.IsEnemy && !unit.Health->IsDead;
}

// An ally counts as escorted only if it can move and has the "MoveByPath" component, which leaves
// out those that stand still.
bool IsEscorted(const BotV4Context& context, const Unit& unit) {
    return IsLivingAlly(context, unit) && unit.Move && unit.Move->Speed() > BotV4Tune::Tiny &&
           unit.GetComponent<IUpdatable>("MoveByPath");
}

// Such an object is listed among the allies but carries an EnemyConfig. Its collider must also be
// on a layer that meets the EnemyTrigger layer.
bool IsDestructible(const BotV4Context& context, const Unit& unit) {
    if (!IsLivingAlly(context, unit) || !Is<EnemyConfig>(unit.Config)) {
        return false;
    }
    const Handle<Collider> collider = unit.Transform->GetCollider();
    return collider && Physics::LayersCollide(collider->Layer(), Battle::Config->Layers.EnemyTrigger);
}

// A zone without this relay, or whose relay has no condition, is open. A condition has to be met
// by the hero's collider, so without that collider the zone counts as closed.
template <class Relay>
bool LetsHeroIn(const BotV4Context& context, const Transform& zone) {
    const Handle<Relay> relay = zone.GetComponent<Relay>();
    return !relay || !relay->Condition || (context.HeroCollider && relay->Condition->IsMet(*context.HeroCollider));
}

// Returns false as soon as one escorted unit is within the keep distance, even if others were
// offered before it. The other offer functions here always return true.
bool OfferEscorted(BotV4Context& context, BotV4TableGoal& goal) {
    const float farthest = BotV4Tune::EscortKeepDistance;
    // The hero stays within weapon reach of the unit, but no farther than EscortKeepDistance; with
    // no known range that limit stands alone. A limit of 5 gives 3 for a range of 3, and 5 for a
    // range of 8.
    const float keepDistance = context.WeaponRange > 0.0f ? std::min(context.WeaponRange, farthest) : farthest;
    for (const Ref<IBattleTarget>& target : context.Battle->Targets) {
        // Valid is asked first, so GetUnit is not called on a target that is no longer valid.
        const Handle<Unit> unit = target->Valid() ? target->GetUnit() : nullptr;
        if (!unit || !IsEscorted(context, *unit)) {
            continue;
        }
        if ((unit->Transform->Position - context.HeroPos).SqrMagnitude() <= keepDistance * keepDistance) {
            return false;
        }
        goal.Offer(unit->Transform->Position);
    }
    return true;
}

bool OfferObjectives(BotV4Context& context, BotV4TableGoal& goal) {
    // CollectZones goes first because it fills the buffer that AppendTo then extends.
    CollectZones(context);
    ObjectiveRegistries::EnterZones::AppendTo(context.ZoneBuffer);
    for (const Handle<Transform>& zone : context.ZoneBuffer) {
        if (!zone || !IsHeroEnterable(context, *zone)) {
            continue;
        }
        // With a collider anywhere inside will do, so the whole zone is offered; without one only
        // its position is known.
        if (const Handle<Collider> collider = zone->GetComponent<Collider>()) {
            OfferInside(goal, BotV4Zone(collider));
        } else {
            goal.Offer(zone->Position2D());
        }
    }
    return true;
}

bool OfferMarkers(BotV4Context& context, BotV4TableGoal& goal) {
    MarksOnScreenUI::GetTargets(context.MarkerBuffer);
    for (const Handle<Transform>& marked : context.MarkerBuffer) {
        // Marked objects with a collider are left to Objective, which gets them through
        // CollectZones, so the two goals don't offer the same mark.
        if (!marked->GetComponent<Collider>()) {
            goal.Offer(marked->Position2D());
        }
    }
    return true;
}

bool OfferDoors(BotV4Context& context, BotV4TableGoal& goal, BotV4ZoneMemory& memory) {
    for (const Handle<OnTriggerEnter2DDelegate>& relay : Scenes::FindComponents<OnTriggerEnter2DDelegate>()) {
        // Only a trigger that something listens to and that belongs to a SpawnTrigger is a door.
        // Those that the memory refuses are dropped before their zone is looked up.
        if (!relay->HasSubscribers() || !relay->GetComponentInParent<SpawnTrigger>() || memory.Refuses(relay)) {
            continue;
        }
        const BotV4Zone zone(relay->GetComponent<Collider>());
        // The collider is checked first, as RefuseIfInside needs a real zone. A door whose zone
        // already holds the hero is not offered, since walking to it would change nothing.
        if (zone.Collider && !memory.RefuseIfInside(relay, zone, context.HeroPos)) {
            OfferInside(goal, zone);
        }
    }
    return true;
}

bool OfferSpawnPoints(BotV4Context&, BotV4TableGoal& goal) {
    for (const Handle<UnitSpawnPoint>& point : Scenes::FindComponents<UnitSpawnPoint>()) {
        // A point with no units left to spawn gives no reason to go there.
        if (point->RemainUnits > 0) {
            goal.Offer(point->GetTransform().Position2D());
        }
    }
    return true;
}

// Refills the list from scratch so that it matches the candidates of this run.
bool OfferChests(BotV4TableGoal& goal, std::vector<BotV4Zone>& offered) {
    offered.clear();
    for (const Handle<TimeChest>& chest : Scenes::FindComponents<TimeChest>()) {
        const BotV4Zone zone(chest->GetComponentInChildren<Collider>());
        if (!chest->IsCollected && zone.Collider) {
            // The index is the size before the push, so it equals the zone's place in the list.
            // Skipped chests use up no index: if the first of three is collected, the others get 0
            // and 1.
            OfferInside(goal, zone, static_cast<int>(offered.size()));
            offered.push_back(zone);
        }
    }
    return true;
}

bool OfferDestructibles(BotV4Context& context, BotV4TableGoal& goal) {
    // Destructible objects are searched for among the allies because IsDestructible accepts no
    // enemy.
    for (const Ref<Unit>& unit : context.Battle->Allies) {
        if (IsDestructible(context, *unit)) {
            goal.Offer(unit->Transform->Position);
        }
    }
    return true;
}

Ref<IBotV4Goal> Table(BotV4TableGoal::Settings settings) {
    return New<BotV4TableGoal>(std::move(settings));
}

}

Ref<IBotV4Goal> Escort() {
    return Table({.Name = "Escort", .Candidates = OfferEscorted});
}

Ref<IBotV4Goal> Objective() {
    return Table({.Name = "Objective", .SafeSteps = BotV4Tune::ObjectiveSafeSteps, .Candidates = OfferObjectives});
}

Ref<IBotV4Goal> Marker() {
    return Table({.Name = "Marker", .SafeSteps = BotV4Tune::ObjectiveSafeSteps, .Candidates = OfferMarkers});
}

Ref<IBotV4Goal> Door() {
    // Both callbacks hold the same memory and keep it alive, so Forget clears what OfferDoors
    // consults. Each call of Door makes a new one, so two goals don't share refusals.
    const Ref<BotV4ZoneMemory> memory = New<BotV4ZoneMemory>();
    return Table({
        .Name = "Door",
        .Candidates = [memory](BotV4Context& context,
                               BotV4TableGoal& goal) { return OfferDoors(context, goal, *memory); },
        .Forget = [memory] { memory->Forget(); },
    });
}

Ref<IBotV4Goal> Spawn() {
    return Table(
        {.Name = "Spawn", .State = BotV4State::GoToSpawn, .NearestCell = false, .Candidates = OfferSpawnPoints});
}

Ref<IBotV4Goal> Chest() {
    // The list is shared so that the callback after the commit can look up the zone that won.
    const Ref<ChestZones> offered = New<ChestZones>();
    const auto holdInside = [offered](BotV4Context& context, BotV4TableGoal& goal) {
        // Inside the chest's zone the hero has arrived, so the target is dropped; outside it
        // stays. BestIndex must come from the same run that filled the list, or it would point at
        // another chest.
        context.HasTarget = !offered->Zones[goal.BestIndex()].Contains(context.HeroPos);
    };
    return Table({
        .Name = "Chest",
        .State = BotV4State::Collect,
        .Candidates = [offered](BotV4Context&, BotV4TableGoal& goal) { return OfferChests(goal, offered->Zones); },
        .AfterCommit = holdInside,
    });
}

Ref<IBotV4Goal> Destroy() {
    return Table({.Name = "Destroy", .State = BotV4State::Destroy, .Candidates = OfferDestructibles});
}

// Joins the registered zones with the marked objects that have a collider. AddIfNew keeps a zone
// that is both registered and marked from appearing twice.
void CollectZones(BotV4Context& context) {
    ObjectiveRegistries::ActivateZones::Fill(context.ZoneBuffer);
    MarksOnScreenUI::GetTargets(context.MarkerBuffer);
    for (const Handle<Transform>& marked : context.MarkerBuffer) {
        if (marked->GetComponent<Collider>()) {
            CollectionExtensions::AddIfNew(context.ZoneBuffer, marked);
        }
    }
}

// A zone may carry either kind of relay or both, and each one present must let the hero in.
bool IsHeroEnterable(const BotV4Context& context, const Transform& zone) {
    return LetsHeroIn<OnTriggerEnter2DDelegate>(context, zone) &&
           LetsHeroIn<OnTriggerEnterExit2DDelegate>(context, zone);
}

}
