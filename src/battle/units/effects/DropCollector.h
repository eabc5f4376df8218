#pragma once

#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/units/unit/HeroStatType.h"
#include "engine/object/OrderedMap.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/TypeInfo.h"

#include <functional>

namespace engine {
class CircleCollider;
}

namespace game {

class Battle;
class Drop;
class Hero;

/// Senses the drops within a hero's collect range, flies them in and credits them.
class DropCollector final : public BattleBehaviourWithUpdate, public ITriggerListener {
public:
    Handle<CircleCollider> Trigger;
    Handle<game::Hero> Hero;
    std::function<bool(Drop&)> CollectGate;  ///< When set, only the drops that it accepts are collected.

    void Init(game::Hero& hero);
    /// Whether any drop is in flight.
    bool IsCollecting() const;
    /// Starts the drop's flight, unless it is disabled or the hero is dead.
    void Collect(Drop& drop, bool endWave);
    /// Credits every drop in flight now.
    void ForceCollectInFlightDrops();

    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerExited(Collider& other) override;

protected:
    void DoUpdate(float time) override;

private:
    /// A hero that is kept from one battle to the next was made before the later ones existed.
    void FollowActiveBattle();
    bool IsHeroAlive() const;
    void OnStatChanged(HeroStatType type, float change);
    void OnDropDestroyed(Drop& drop);
    void OnHeroDeath();
    void TryCollect();
    Routine Fly(Handle<Drop> drop, bool endWave);
    void CollectDrop(Drop& drop, bool endWave);
    void CreditFlights(bool endWave);

    Handle<Battle> _battle;
    OrderedMap<Handle<Drop>, RoutineHandle> _collectRoutinesMap;
    std::vector<Handle<Drop>> _dropsToCollect;  ///< Those within range, in order of entry.
    std::vector<Handle<Drop>> _snapshot;
    std::vector<Handle<Drop>> _removeDrops;
};

}
