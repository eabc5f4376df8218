#pragma once

#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/Wandering.h"
#include "battle/units/unit/Unit.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class IUnitAction;
class IUnitCondition;

/// Walks to the nearest hurt enemy, acts on it (a heal, mostly), and wanders while it cools down.
class SupportEnemy final : public IUpdatable, public Wandering {
public:
    /// Makes a SupportEnemy.
    class Creator final : public IUnitComponentCreator {
    public:
        float Cooldown = 0.0f;  ///< Seconds after each action.
        float Distance = 0.0f;  ///< How near it must come, centre to centre.
        MinMax ChangeDirectionTime;
        float DistanceToHero = 0.0f;
        Ref<IUnitCondition> IgnoreTarget;  ///< Optional. It waits for as long as the nearest one left is unhurt.
        Ref<IUnitAction> ActionToTarget;
        Ref<ChangeUnitBehaviourByEnemiesCount> ChangeBehaviour;  ///< Optional.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    Ref<Creator> Config;
    Ref<ChangeUnitBehaviourByEnemiesCount::Instance> ChangeBehaviour;
    Handle<game::Unit> Target;
    UnitUse PrevTarget;  ///< Served last, and again only when there is nobody else.
    float CooldownTimeLeft = 0.0f;

    void Update(float time) override;
    bool IngoreTarget(game::Unit& unit) const;

private:
    void FindTarget();
    void MoveToTarget();
    void Serve(game::Unit& target);
    void OnUnitDestroy(game::Unit& unit);
};

}
