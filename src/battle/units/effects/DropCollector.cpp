/*
 * Pulls nearby drops to the hero and credits them. A drop that enters the trigger waits in
 * _dropsToCollect until TryCollect, run on entry and on updates, hands it to Collect, which starts
 * a Fly routine and records it in _collectRoutinesMap. A flight can end by arrival, by the drop's
 * destruction, by the hero's death or by ForceCollectInFlightDrops, and CollectDrop then credits
 * it. The entry leaves the map before that, so that a drop is not credited twice. Init must come
 * first, since it sets Hero.
 */
#include "battle/units/effects/DropCollector.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/HeroStats.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

// Compared with a squared distance, so a drop arrives within about 0.32 units of the hero.
constexpr float SqrArrivalDistance = 0.1f;

}

DESCRIBE(DropCollector, Component) {
    FIELD(Trigger);
}

void DropCollector::Init(game::Hero& hero) {
    Hero = hero;
    hero.Stats->OnStatChanged.Add(this, &DropCollector::OnStatChanged);
    Trigger->SetRadius(hero.Stats->Item(HeroStatType::CollectRange));
    hero.Health->OnDeath.Add(this, &DropCollector::OnHeroDeath);
    FollowActiveBattle();
}

// _battle remembers the battle already joined, so repeated calls during it subscribe to
// OnDropDestroyed just once.
void DropCollector::FollowActiveBattle() {
    if (!Battle::Active || _battle == Battle::Active) {
        return;
    }
    _battle = Battle::Active;
    _battle->OnDropDestroyed.Add(this, &DropCollector::OnDropDestroyed);
    if (IsActiveAndEnabled()) {
        JoinBattle();
    }
}

bool DropCollector::IsCollecting() const {
    return !_collectRoutinesMap.empty();
}

void DropCollector::Collect(Drop& drop, bool endWave) {
    if (!IsHeroAlive() || drop.IsDestroyed() || !drop.IsEnabled() || _collectRoutinesMap.Contains(Handle(drop))) {
        return;
    }
    FollowActiveBattle();
    if (const RoutineHandle flight = StartRoutine(Fly(drop, endWave))) {
        _collectRoutinesMap[drop] = flight;
    }
}

void DropCollector::ForceCollectInFlightDrops() {
    if (IsHeroAlive()) {
        CreditFlights(true);
    }
}

void DropCollector::WhenTriggerEntered(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DropCollector_Enter);
    if (const Handle<Drop> drop = other.GetComponent<Drop>()) {
        FollowActiveBattle();
        CollectionExtensions::AddIfNew(_dropsToCollect, drop);
        TryCollect();
    }
}

void DropCollector::WhenTriggerExited(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::DropCollector_Exit);
    std::erase(_dropsToCollect, other.GetComponent<Drop>());
}

void DropCollector::DoUpdate(float) {
    TryCollect();
}

bool DropCollector::IsHeroAlive() const {
    return Hero && !Hero->Health->IsDead;
}

void DropCollector::OnStatChanged(HeroStatType type, float) {
    if (type == HeroStatType::CollectRange) {
        Trigger->SetRadius(Hero->Stats->Item(type));
    }
}

// A drop destroyed in mid-flight still counts. The routine is stopped before Remove, because
// flight points into the map.
void DropCollector::OnDropDestroyed(Drop& drop) {
    if (const RoutineHandle* flight = _collectRoutinesMap.Find(Handle(drop))) {
        StopRoutine(*flight);
        _collectRoutinesMap.Remove(Handle(drop));
        CollectDrop(drop, false);
    }
}

void DropCollector::OnHeroDeath() {
    CreditFlights(false);
}

void DropCollector::TryCollect() {
    const auto scope = Prof::Start(ProfMarkersDrop::CollectorTryCollect);
    if (!IsHeroAlive()) {
        return;
    }
    _removeDrops.clear();
    // Walks a copy, because starting a flight may change _dropsToCollect. A drop that the gate
    // refuses stays listed and can be asked about again later.
    _snapshot = _dropsToCollect;
    for (const Handle<Drop>& drop : _snapshot) {
        if (!drop->IsEnabled()) {
            return;
        }
        if (!CollectGate || CollectGate(*drop)) {
            Collect(*drop, false);
            _removeDrops.push_back(drop);
        }
    }
    for (const Handle<Drop>& drop : _removeDrops) {
        std::erase(_dropsToCollect, drop);
    }
}

Routine DropCollector::Fly(Handle<Drop> drop, bool endWave) {
    drop->SetEnabled(false);
    float speed = Battle::Config->Drop.DropStartSpeed;
    // Drawn once per flight, so drops that start together spread out: a configured 10 gives 18 to
    // 26.
    const float acceleration = Battle::Config->Drop.DropAceleration * Random::Range(1.8f, 2.6f);
    // Lets Collect record the routine before the end of the flight removes it from the map.
    co_yield NextFrame;
    while (drop) {
        speed += Time::FixedStep * acceleration;
        // Read anew in each step, so the drop follows a moving hero.
        const Vector2 goal = Hero->Transform->Position;
        Transform& body = drop->GetTransform();
        body.SetPosition(Vector3::MoveTowards(body.Position(), Vector3(goal), speed * Time::FixedStep));
        if ((body.Position2D() - goal).SqrMagnitude() < SqrArrivalDistance) {
            break;
        }
        co_yield NextFixedStep;
    }
    // First, so that an item that kills the hero is not credited again as one in flight.
    _collectRoutinesMap.Remove(drop);
    if (drop) {
        CollectDrop(*drop, endWave);
    }
}

void DropCollector::CollectDrop(Drop& drop, bool endWave) {
    Hero->AddDrop(drop.Item);
    drop.Collect(*Hero, endWave);
}

void DropCollector::CreditFlights(bool endWave) {
    // The map is emptied before the loop. If an item kills the hero, OnHeroDeath comes back here
    // and finds no flight to credit a second time.
    for (const auto& [drop, flight] : std::exchange(_collectRoutinesMap, {})) {
        StopRoutine(flight);
        if (drop) {
            CollectDrop(*drop, endWave);
        }
    }
}

}
