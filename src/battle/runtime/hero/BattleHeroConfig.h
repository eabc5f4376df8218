#pragma once

#include "battle/units/UnitConfig.h"
#include "core/math/Comparator.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class Hero;
class HeroRigitbody;
class HeroStats;
class HeroView;
class IUnitAction;
class IUnitComponentCreator;
class ReturnToSceneObjectPoolWithDelay;
class SpawnContext;
class Unit;
class UnitHealthChangeFx;
class UnitView;

/// What heroes are built from. The effects and the actions are optional.
class BattleHeroConfig final : public UnitConfigWithDeathAction {
public:
    struct ReviveActionByCount {
        ComparatorInt Condition;  ///< On the number of earlier revives.
        Ref<IUnitAction> ReviveAction;
    };

    Handle<HeroView> View;
    Handle<HeroRigitbody> Rigidbody;
    Handle<UnitHealthChangeFx> HealFx;
    Handle<UnitHealthChangeFx> DamageFx;
    Handle<ReturnToSceneObjectPoolWithDelay> DodgeFx;
    Ref<HeroStats> Stats;
    float Size = 0.0f;  ///< Radius of the collider.
    Vector2 ColliderOffset;
    std::vector<Ref<IUnitComponentCreator>> Components;
    Ref<IUnitAction> InitAction;
    float WeaponScale = 0.0f;  ///< Multiplies the parts that a weapon's view lists in ScaleInBattle.
    float AdditionalDistanceForMoveToHero = 0.0f;  ///< Enemies that walk to the hero stop no closer than this.
    Ref<IUnitAction> WaveCompletedAction;          ///< After the last wave.
    std::vector<ReviveActionByCount> Revives;

    /// Without stats it takes the configured ones. The caller owns the hero.
    Ref<Hero> Create(Vector2 position, const HeroStats* stats = nullptr);
    /// A hero without a body.
    Ref<Hero> CreateForStatCalculations(const HeroStats* stats = nullptr);
    /// A fresh copy.
    Ref<HeroStats> GetStats() const;
    void ApplyReviveAction(Hero& hero, int earlierRevives) const;

    float GetHealth(const Ref<SpawnContext>& context) const override;
    Handle<UnitView> GetUnitView() const override;

    void CheckContent() const;

protected:
    /// Throws: heroes are not spawned.
    Ref<Unit> Create(Vector2 position, const Ref<SpawnContext>& context) override;

private:
    Handle<HeroView> CreateView(Hero& hero) const;
};

}
