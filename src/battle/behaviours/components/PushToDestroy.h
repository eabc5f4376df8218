#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

/// An obstacle that weapons neither pick nor hurt: the hero destroys it by walking into it for a while.
class PushToDestroy final : public IUnitComponentCreator {
public:
    /// The push on one unit, which its health shows.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        Ref<PushToDestroy> Config;
        float PushTime = 0.0f;
        bool Activated = false;

        void Update(float time) override;
        bool CheckIsPushing() const;

    private:
        void UpdateHealthBar();
        void Activate();
        /// Leaves the unit open to damage.
        void TakeHealth(float amount, Handle<game::Unit> dealer);
    };

    float PushDuration = 0.7f;           ///< Seconds.
    float PushDistanceThreshold = 0.1f;  ///< The widest gap between the two colliders.
    float PushMaxAngle = 60.0f;          ///< Between the hero's direction and the way to the unit.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

}
