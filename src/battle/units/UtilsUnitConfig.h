#pragma once

#include "battle/units/UnitConfig.h"
#include "engine/math/Vector2.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class BehaviourTree;
}

namespace game {

class Battle;
class IUnitAction;
class IUnitComponentCreator;
class IUnitCondition;
class ReturnToSceneObjectPoolWithDelay;
class SpawnContext;
class Unit;
class UnitHealthChangeFx;
class UnitRigidbody;
class UnitView;
class UtilOverridesConfig;

/// A kind of utility unit: a turret, a decoy, a trap. The tree, the actions and the effects are optional.
class UtilsUnitConfig : public UnitConfigWithDeathAction {
public:
    Handle<UnitRigidbody> Rigidbody;
    Handle<UnitView> View;
    bool IgnoreScaleHealth = false;  ///< The level's power does not scale its health.
    float Health = 0.0f;
    float Size = 0.0f;  ///< Radius of the collider.
    Vector2 ColliderOffset;
    float ViewScale = 1.0f;
    float SpawnBlock = 0.0f;
    Ref<engine::BehaviourTree> BehaviourTree;
    std::vector<Ref<IUnitComponentCreator>> Components;
    Ref<IUnitAction> InitAction;
    Ref<IUnitCondition> EnemyTouchSelfCondition;
    Ref<IUnitAction> EnemyTouchAction;  ///< Applied to enemies that touch it.
    Ref<IUnitAction> HeroTouchAction;
    Handle<UnitHealthChangeFx> DamageFx;
    Handle<UnitHealthChangeFx> HealFx;
    Handle<ReturnToSceneObjectPoolWithDelay> DodgeFx;

    Handle<UnitView> GetUnitView() const override { return View; }
    float SpawnBlockDistance() const override { return SpawnBlock; }
    bool CheckSpawnCancelDistance() const override { return false; }
    float GetViewScale() const override { return ViewScale; }
    float GetHealth(const Ref<SpawnContext>& context) const override;
    void Dispose() override;

    /// Those of the spawn context, else those of the current arena, else none.
    Ref<UtilOverridesConfig> GetOverrides(const Ref<SpawnContext>& context) const;

protected:
    Ref<Unit> Create(Vector2 position, const Ref<SpawnContext>& context) override;

private:
    /// A unit with its touch triggers.
    class UnitPoolData;

    /// Whether the units of a pool have an enemy-touch trigger, and a hero-touch trigger.
    using PoolKey = std::pair<bool, bool>;

    void JoinActiveBattle();
    Ref<UnitPoolData> TakeEntry(PoolKey key);
    Ref<UnitPoolData> BuildEntry(PoolKey key);
    void SetUpHealth(Unit& unit, const Ref<SpawnContext>& context) const;
    void PlaceBody(Unit& unit, Vector2 position) const;

    Handle<Battle> _battle;
    std::vector<Ref<UnitPoolData>> _entries;                           ///< In use or idle.
    OrderedMap<PoolKey, std::deque<Handle<UnitPoolData>>> _unitPools;  ///< The idle ones.
};

}
