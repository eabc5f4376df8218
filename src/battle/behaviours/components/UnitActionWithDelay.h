#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class IUnitAction;

/// Applies an action to its unit once a delay has passed, and again in every step after that.
class UnitActionWithDelay final : public IUnitComponentCreator {
public:
    /// The countdown of one unit.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        float Time = 0.0f;  ///< Seconds left.
        Ref<IUnitAction> Action;

        void Update(float time) override;
    };

    Ref<IUnitAction> Action;  ///< Optional.
    float Delay = 0.0f;       ///< Seconds.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

}
