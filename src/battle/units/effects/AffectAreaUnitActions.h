#pragma once

#include "battle/units/effects/AffectArea.h"

// Area actions that concern the area's owner, or the units inside.

namespace game {

class AddedVelocity;
class IExecutor;
class IUnitMove;

}

namespace game::AffectAreaActions {

/// Runs an executor at the area, on behalf of its owner.
class RunExecutor final : public IAffectAreaAction {
public:
    Ref<IExecutor> Executor;
    Ref<IAffectAreaAction> OnCompleteAction;  ///< Optional.

    void Apply(AffectArea& area) override;
};

/// Applies a unit action to the owner.
class OwnerUnitAction final : public IAffectAreaAction {
public:
    Ref<IUnitAction> Action;

    void Apply(AffectArea& area) override;
};

/// Applies a unit action to one of the units inside.
class RandomUnitAction final : public IAffectAreaAction {
public:
    Ref<IUnitCondition> OwnerCondition;  ///< Optional.
    Ref<IUnitAction> Action;

    void Apply(AffectArea& area) override;
};

/// From now on, and while the area lasts, applies Action whenever the owner is hurt.
class OnOwnerDamageReceived final : public IAffectAreaAction {
public:
    Ref<IUnitCondition> OwnerCondition;  ///< Optional: hits at which it does not hold are not counted.
    Ref<IAffectAreaAction> Action;
    int Count = -1;  ///< How many times; below 1, without end.

    void Apply(AffectArea& area) override;
};

/// Pulls the units inside to the centre, and lets go of those that have left. The pull outlasts the area: give it a
/// PullEnemiesToCenterAbort as its destroy action.
class PullEnemiesToCenter final : public IAffectAreaAction {
public:
    struct Affected {
        UnitUse Unit;
        Handle<IUnitMove> Move;  ///< That of the unit when the pull began.
        Ref<game::AddedVelocity> AddedVelocity;

        void Release() const;
    };

    /// The units that one area pulls.
    struct AffectedUnits final : virtual Object {
        std::vector<Affected> Units;

        void ReleaseThoseOutside(const AffectArea& area);
        void Pull(Unit& unit, Vector2 velocity);
    };

    Ref<IValueGetter> Speed;  ///< 4 by default.

    PullEnemiesToCenter();
    void Apply(AffectArea& area) override;

private:
    ContainerKeyCache<AffectedUnits> _key;
};

/// Ends the area's pull.
class PullEnemiesToCenterAbort final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override;
};

}
