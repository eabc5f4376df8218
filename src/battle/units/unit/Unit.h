#pragma once

#include "battle/units/unit/DamageType.h"
#include "core/containers/LocksContainer.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/TypeInfo.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Arena;
class BonusesContainer;
class EvaluationContext;
class IBattleTarget;
class ICritChanceBonus;
class IDamageBonus;
class IDroppedReward;
class IUnitComponentCreator;
class IUnitDrop;
class IUnitHighlight;
class IUnitMove;
class IUpdatable;
class ListOfDrops;
class UnitConfig;
class UnitHealth;
class UnitStatusEffects;
class UnitTimers;
class UnitTransform;
struct Damage;

/// Any combatant: an enemy, an ally, a turret, a hero. Its body and visuals are behind Transform.
///
/// The configuration that made it owns it until the battle ends and reuses it after ReturnToPool, so a Handle to a
/// unit may outlast the use that it meant: see UnitUse. Each reuse replaces Health, Effects, Move and AdditionalDrop.
///
/// A unit starts on a cache line, and what the battle's step reads of every unit in every step comes first, in the
/// order of the lines it fills: line 0 what the logic's pass reads first and what a weapon compares when it picks
/// the nearest, line 1 the directions, the components and the move, line 2 what the move reads too.
class alignas(64) Unit : public virtual Object {
public:
    bool DisableUpdate = false;  ///< Both ticks do nothing.
    bool IsInvisibleForTarget = false;
    float DistanceToTarget = std::numeric_limits<float>::max();  ///< 10000 while there is no target.
    Ref<UnitStatusEffects> Effects;
    Ref<IBattleTarget> Target;                   ///< May be none.
    Ref<UnitTransform> Transform;                ///< None only for the placeholder hero of a fake battle.
    Vector2 DirectionToTarget = Vector2::Right;  ///< Random while there is no target.
    float DistanceToHero = std::numeric_limits<float>::max();

private:
    bool _isNoTargetStateInited = false;
    bool _isUpdatingComponents = false;
    bool _hasDeferredChanges = false;  ///< Components were added or removed during the pass.

public:
    Vector2 DirectionToHero = Vector2::Right;
    std::vector<Ref<IUpdatable>> Updatables;  ///< In tick order. Change it through Add and Remove.
    Ref<IUnitMove> Move;
    Ref<UnitHealth> Health;
    LocksContainer MovementLocker;  ///< Stops the unit's own movement; added velocities still act.
    int Id = 0;                     ///< Renewed by LoadFromPool.
    int UseCount = 0;               ///< Grows by one in each ReturnToPool.
    Handle<UnitConfig> Config;
    Ref<IUnitHighlight> Highlight;
    Ref<BonusesContainer> Bonuses;
    Ref<ListOfDrops> AdditionalDrop;
    LocksContainer AttackLocker;
    bool IsEnemy = false;
    bool IsSafe = false;              ///< A safe full of loot, whose kill is counted apart.
    float SpawnBlockDistance = 0.0f;  ///< Nothing spawns closer than this.
    Event<> OnDestroy;                ///< Raised first in ReturnToPool, which then drops its subscribers.
    Event<> OnReturnToPool;           ///< Raised last in ReturnToPool. Its subscribers stay.
    Handle<game::Arena> Arena;        ///< The one that was current when the battle registered it.
    Ref<EvaluationContext> Context;   ///< Of the script that created it. May be none.

    explicit Unit(Ref<UnitTransform> transform);
    Unit(const Unit&) = delete;

    void LoadFromPool();
    void ReturnToPool(bool callOnReturnToPool = true);

    void Update(float time);
    /// Status effects, target, distances, behaviour tree, components.
    void UpdateLogic(float time);
    /// Movement and facing.
    void UpdatePhysics(float time);
    void UpdateDistanceAndDirections();

    /// While the components are being ticked, these three take effect after the pass.
    void Add(const Ref<IUpdatable>& component);
    void Remove(const Ref<IUpdatable>& component);
    void RemoveUpdatableByType(const TypeInfo& type);

    /// Makes and adds the components, then a TickablesUpdater, then initialises them in order.
    void CreateComponents(const std::vector<Ref<IUnitComponentCreator>>& creators);

    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const Ref<IUpdatable>& component : Updatables) {
            if (T* found = Cast<T>(component.AsObject())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The component of that name if it is a T, or null.
    template <class T>
    T* GetComponent(std::string_view name) const {
        const Ref<IUpdatable>* named = _namedComponents.Find(name);
        return named ? Cast<T>(named->AsObject()) : nullptr;
    }

    /// The component that is named after its type. T must be described.
    template <class T>
    T* GetSingleComponent() const {
        return GetComponent<T>(TypeOf<T>().ShortName());
    }

    /// Seconds; 0 for a timer that was never set.
    float GetTimer(std::string_view id) const;
    void SetTimer(std::string_view id, float time);

    void AddAdditionalDrop(const std::vector<Ref<IUnitDrop>>& drops);
    void AddAdditionalRewards(const std::vector<Ref<IDroppedReward>>& rewards);

    float GetDamageBonuses(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) const;
    float GetDefenceBonuses(const Damage& damage, Unit& receiver) const;
    const std::vector<Ref<IDamageBonus>>& GetDamageBonusesList() const;
    const std::vector<Ref<ICritChanceBonus>>& GetCritChanceBonusesList() const;

    /// Flyers and ghosts do not avoid walls, and passable walls may let them through.
    bool IsFlying() const { return _isFlying; }
    void SetIsFlying(bool flying);
    bool IsGhost() const { return _isGhost; }
    void SetIsGhost(bool ghost);
    /// An obstacle is frozen in place on the environment's layer.
    bool IsObstacle() const { return _isObstacle; }
    void SetIsObstacle(bool obstacle);

private:
    void UpdateComponents(float time);
    void ApplyDeferredChanges();
    void SetPassesWalls(bool& flag, bool value);

    float _storedAvoidObstaclesRadius = 0.0f;
    bool _isFlying = false;
    bool _isGhost = false;
    bool _isObstacle = false;
    int _originalLayer = 0;
    BodyConstraints _originalConstraints = {};
    OrderedMap<std::string, Ref<IUpdatable>> _namedComponents;
    std::vector<Ref<IUpdatable>> _addedComponents;
    std::vector<Ref<IUpdatable>> _removedComponents;
    Ref<UnitTimers> _timers;
};

/// Refers to one use of a pooled unit: for snapshots and delayed work, which must not reach the unit's next life.
class UnitUse {
public:
    UnitUse() = default;
    UnitUse(Unit& unit) : _unit(unit), _useCount(unit.UseCount) {}

    /// Null once the unit has gone back to its pool. It may be dead and still playing its death.
    Unit* Get() const { return _unit && _unit->UseCount == _useCount ? _unit.Get() : nullptr; }

private:
    Handle<Unit> _unit;
    int _useCount = 0;
};

}
