#pragma once

#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitConfigRef.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <utility>
#include <vector>

namespace engine {
class BehaviourTree;
}

namespace game {

class Battle;
class EnemyOverridesData;
class EnemyStats;
class EnemyUnitPool;
class Hero;
class IUnitAction;
class IUnitComponentCreator;
class IUnitDrop;
class SpawnContext;
class Unit;
class UnitRigidbody;
class UnitView;
struct UnitPoolData;

/// A kind of enemy or neutral creature. Only the view and the stats must be given.
class EnemyConfig : public UnitConfigWithDeathAction {
public:
    using EnemyClass = game::EnemyClass;

    /// The circle in which it hurts by touch.
    struct DamageZone {
        Vector2 Offset;
        float Radius = 0.0f;
    };

    Handle<UnitView> View;
    EnemyConfigRef PreviewEliteVersion;
    Handle<UnitRigidbody> CustomRigitbody;
    Ref<EnemyStats> Stats;
    Ref<engine::BehaviourTree> BehaviourTree;
    std::vector<Ref<IUnitComponentCreator>> Components;
    Ref<IUnitAction> InitAction;
    Ref<IUnitAction> TouchHeroAction;  ///< By default, its melee damage.
    Ref<IUnitAction> TouchHeroSelfAction;
    float TouchHeroCooldown = 0.0f;  ///< Above 0: seconds after which it touches again.
    bool IgnoreCheckSpawnCancel = false;
    Ref<IUnitDrop> Drop;
    EnemyClass Type = EnemyClass::Basic;
    bool MarkAsSafeUnit = false;
    bool IgnoreKillToComplete = false;
    float UIScale = 0.0f;  ///< In menus; 0 or less fits it by itself.

    Handle<UnitView> GetUnitView() const override { return View; }
    bool IsEnemy() const override { return Type != EnemyClass::Neutral; }
    bool IsSafe() const override { return MarkAsSafeUnit; }
    bool IsNeedKillToComplete() const override { return IsEnemy() && !IgnoreKillToComplete; }
    bool CheckSpawnCancelDistance() const override { return Type != EnemyClass::Boss && !IgnoreCheckSpawnCancel; }
    float GetViewScale() const override;
    float GetSpawnDistanceToCollider(const Ref<SpawnContext>& context) const override;
    float GetHealth(const Ref<SpawnContext>& context) const override;
    Ref<IUnitAction> GetOnDeathAction(const Ref<SpawnContext>& context) const override;
    void Dispose() override;
    void PrepareUnits(int count) override;

    /// 0 without stats.
    float ViewScale() const;
    const EnemyConfigRef& GetPreviewEliteVersion() const { return PreviewEliteVersion; }

    /// These take the overrides of the spawn context, or else of the current arena, into account.
    Ref<EnemyStats> GetStats(const Ref<SpawnContext>& context) const;
    Ref<IUnitDrop> GetDrop(const Ref<SpawnContext>& context) const;
    Handle<UnitView> GetView(const Ref<SpawnContext>& context) const;
    /// Before the level's power scales it.
    float GetSpeed(const Ref<SpawnContext>& context) const;
    /// Scaled as of now.
    float GetDamage(const Ref<SpawnContext>& context) const;
    DamageZone GetDamageZone(const Ref<SpawnContext>& context) const;

    /// A copy of its stats with the override, if any, applied; and its own drop rule.
    std::pair<Ref<EnemyStats>, Ref<IUnitDrop>> GetDataForEnemyOverrides(const EnemyStats* overrides) const;

    void CheckContent() const;

protected:
    Ref<Unit> Create(Vector2 position, const Ref<SpawnContext>& context) override;

private:
    class _EnemyDamageInternal;
    class EnemyDeathWatch;

    /// None when neither the context nor the current arena overrides this enemy.
    Ref<EnemyOverridesData> GetOverrides(const Ref<SpawnContext>& context) const;
    Ref<engine::BehaviourTree> GetBehaviourTree(const Ref<SpawnContext>& context) const;
    const std::vector<Ref<IUnitComponentCreator>>& GetComponents(const Ref<SpawnContext>& context) const;
    Ref<IUnitAction> GetInitAction(const Ref<SpawnContext>& context) const;
    Ref<IUnitAction> GetTouchHeroAction(const Ref<SpawnContext>& context) const;
    Ref<IUnitAction> GetTouchHeroSelfAction(const Ref<SpawnContext>& context) const;
    float GetTouchHeroCooldown(const Ref<SpawnContext>& context) const;

    void CheckPools();
    EnemyUnitPool& GetPool(Handle<UnitView> view, bool hasDamage);
    void SetUpHealth(Unit& unit, const EnemyStats& stats, const Ref<SpawnContext>& context) const;
    void SetUpMovement(Unit& unit, const EnemyStats& stats) const;
    void SetUpTouch(const UnitPoolData& entry, const Ref<SpawnContext>& context);
    void SetUpBody(Unit& unit, const EnemyStats& stats, const Ref<SpawnContext>& context) const;
    Ref<IUnitAction> MakeTouchDamage(const Ref<SpawnContext>& context);
    void HandleDeath(Unit& unit, Hero* killer, const Ref<SpawnContext>& context) const;

    Handle<Battle> _battle;  ///< The one that the pools belong to.
    std::vector<Ref<EnemyUnitPool>> _unitPools;
};

}
