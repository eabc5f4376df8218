/*
 * Decides when a spawn trigger fires and what firing does. Init hands the trigger to its
 * condition, which calls Activate after a delay or when the hero enters a zone; without a
 * condition it fires at once. Activate without arguments calls the overload with an offset for
 * each scattered point, or once with none, and then runs the executor. A zone condition needs its
 * collider before Init, and OnChangeSettings finds or creates it.
 */
#include "battle/runtime/spawning/SpawnTrigger.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/HeroRigitbody.h"
#include "battle/runtime/spawning/Scatter.h"
#include "battle/runtime/spawning/WayPoints.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Lets a condition be written as a bare number: 2.5 becomes a ByTime with a Time of 2.5.
Json ExpandSeconds(const Json& value) {
    return value.IsNumber() ? Json::MakeObject({{"$type", "SpawnTrigger::ByTime"}, {"Time", value}}) : Json();
}

Handle<OnTriggerEnter2DDelegate> CreateZone(Transform& parent) {
    const Handle<SceneObject> zone = SceneObject::Create("TriggerCoollider", parent);
    zone->SetLayer(Battle::Config->Layers.HeroTrigger);
    zone->AddComponent<CircleCollider>()->SetIsTrigger(true);
    return zone->AddComponent<OnTriggerEnter2DDelegate>();
}

}

DESCRIBE(ISpawnTriggerCondition) {
    type.Shorthand(ExpandSeconds);
}

DESCRIBE(SpawnTrigger::ByTime, ISpawnTriggerCondition) {
    FIELD(Time);
}

DESCRIBE(SpawnTrigger::HeroEnterZone, ISpawnTriggerCondition) {
    FIELD(Trigger);
    FIELD(MultipleTimes);
}

DESCRIBE(SpawnTrigger, Component) {
    FIELD(Condition).Optional();
    FIELD(OnActivateExecutor).Optional();
}

void SpawnTrigger::ByTime::Init(IActivator& activator) {
    // The handle is checked once the delay is over, as the trigger may be gone by then.
    const auto activate = [target = Handle(activator)] {
        if (target) {
            target->Activate();
        }
    };
    BattleRoutineHelper::InvokeWithDelay(activate, Time);
}

void SpawnTrigger::HeroEnterZone::Init(IActivator& activator) {
    if (!Trigger) {
        Log::Error("Trigger collider not exist");
        return;
    }
    _activator = activator;
    Trigger->OnEnter.Add(this, &HeroEnterZone::HandleEnter);
}

// An assigned zone, or one already among the children, is used before a new one is made, so a
// repeated call does not add a second.
void SpawnTrigger::HeroEnterZone::OnChangeSettings(SpawnTrigger& trigger) {
    if (!Trigger) {
        Trigger = trigger.GetComponentInChildren<OnTriggerEnter2DDelegate>();
    }
    if (!Trigger) {
        Trigger = CreateZone(trigger.GetTransform());
    }
}

void SpawnTrigger::HeroEnterZone::HandleEnter(Collider& other) {
    // The hero is known by the HeroRigitbody beside the collider that entered; others are ignored.
    if (!_activator || !other.GetComponent<HeroRigitbody>()) {
        return;
    }
    // Unsubscribes before activating, so that a zone for one use is already closed while the
    // activation runs.
    if (!MultipleTimes) {
        Trigger->OnEnter.Remove(this, &HeroEnterZone::HandleEnter);
    }
    _activator->Activate();
}

void SpawnTrigger::Init() {
    if (Condition) {
        Condition->Init(*this);
    } else {
        Activate();
    }
}

void SpawnTrigger::Activate() {
    if (const Handle<Scatter> scatter = GetComponent<Scatter>()) {
        // A Scatter without points fires nothing here, though the executor below still runs.
        for (const Vector2 offset : scatter->GetPoints()) {
            Activate(offset, scatter->Randomize, {});
        }
    } else {
        Activate(Vector2::Zero, {}, {});
    }
    // Runs once for each activation, at the trigger's own position and not at the offsets. The
    // batches of a BatchSpawnPoint need not be finished by then.
    if (OnActivateExecutor) {
        const Vector2 position = GetTransform().Position2D();
        OnActivateExecutor->Run(New<ExecutorContext>(nullptr, position, nullptr, nullptr, "LandscapeDamage"));
    }
}

void SpawnTrigger::OnChangeSettings() {
    if (Condition) {
        Condition->OnChangeSettings(*this);
    }
}

Handle<WayPoints> SpawnTrigger::WayPoints() {
    // The flag, and not the handle, tells whether the search was made, so a trigger without way
    // points does not search again. A child added after the first call is not found.
    if (!std::exchange(_wayPointsInited, true)) {
        _cachedWayPoints = GetComponentInChildren<game::WayPoints>();
    }
    return _cachedWayPoints;
}

}
