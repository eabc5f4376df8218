#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <vector>

namespace engine {
class BehaviourTree;
}

namespace game {

class EnemyStats;
class IUnitAction;
class IUnitComponentCreator;
class IUnitCondition;
class IUnitDrop;
class UnitView;

/// The behaviour that any unit's overrides can replace. A value counts, even when empty, if its switch is on.
struct UnitBehaviourOverrides {
    bool BehaviourTreeOverride = false;
    Ref<engine::BehaviourTree> BehaviourTree;
    bool ComponentsOverride = false;
    std::vector<Ref<IUnitComponentCreator>> Components;
    bool InitActionOverride = false;
    Ref<IUnitAction> InitAction;
};

/// The same, with what only an enemy has.
struct EnemyBehaviourOverrides : UnitBehaviourOverrides {
    bool TouchHeroActionOverride = false;
    Ref<IUnitAction> TouchHeroAction;
    bool TouchHeroSelfActionOverride = false;
    Ref<IUnitAction> TouchHeroSelfAction;
    bool TouchHeroCooldownOverride = false;
    float TouchHeroCooldown = 0.0f;
    bool OnDeathActionOverride = false;
    Ref<IUnitAction> OnDeathAction;
};

/// A designer's changes to one kind of enemy, for one arena or one spawn point. Only the enemy must be given.
class EnemyOverridesConfig final : public virtual Object, public EnemyBehaviourOverrides {
public:
    EnemyConfigRef Enemy;
    Ref<EnemyStats> Stats;  ///< Laid over the enemy's own.
    Handle<UnitView> View;
    bool DropOverride = false;
    bool DropAdditional = false;  ///< With DropOverride: the enemy keeps its own drop as well.
    Ref<IUnitDrop> Drop;

    void CheckContent() const;
};

/// Such changes, merged with their enemy.
class EnemyOverridesData final : public virtual Object, public EnemyBehaviourOverrides {
public:
    Ref<EnemyConfig> Enemy;
    Ref<EnemyStats> Stats;
    Handle<UnitView> View;  ///< Where this or the next is none, the enemy's own serves.
    Ref<IUnitDrop> Drop;

    explicit EnemyOverridesData(const EnemyOverridesConfig& config);
};

/// A designer's changes to one kind of utility unit.
class UtilOverridesConfig final : public virtual Object, public UnitBehaviourOverrides {
public:
    UtilsUnitConfigRef Unit;
    bool HealthOverride = false;
    float Health = 0.0f;
    bool EnemyTouchSelfConditionOverride = false;
    Ref<IUnitCondition> EnemyTouchSelfCondition;
    bool EnemyTouchActionOverride = false;
    Ref<IUnitAction> EnemyTouchAction;
    bool HeroTouchActionOverride = false;
    Ref<IUnitAction> HeroTouchAction;
};

/// Finds the overrides of a kind of unit, or none. It reads each list once, at its first look-up.
class UnitOverridesLookup {
public:
    /// Of two entries for one enemy, the later holds.
    Ref<EnemyOverridesData> Find(const std::vector<Ref<EnemyOverridesConfig>>& entries, const EnemyConfig& enemy);
    /// Throws when two entries name one unit.
    Ref<UtilOverridesConfig> Find(const std::vector<Ref<UtilOverridesConfig>>& entries, const UtilsUnitConfig& unit);

private:
    template <class T>
    using Dictionary = OrderedMap<Ref<UnitConfig>, Ref<T>>;

    std::optional<Dictionary<EnemyOverridesData>> _overridesDictionary;
    std::optional<Dictionary<UtilOverridesConfig>> _utilsOverridesDictionary;
};

}
