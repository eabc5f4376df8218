#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class IFloatValue;
class RotateOnAxis;

/// Spins the RotateOnAxis part of a unit's view, the faster the higher the unit's speed is set.
class SoccerBallRotation final : public IUnitComponentCreator {
public:
    /// The spin of one unit.
    class Instance final : public IUpdatable, public IInitializable {
    public:
        Handle<game::Unit> Unit;
        float MinRotation = 0.0f;
        float MaxRotation = 0.0f;
        float MaxSpeed = 0.0f;
        Handle<game::RotateOnAxis> RotateOnAxis;

        void Init() override;
        void Update(float time) override;
    };

    Ref<IFloatValue> MinRotation;  ///< Degrees a frame, at rest.
    Ref<IFloatValue> MaxRotation;  ///< At MaxSpeed and above.
    Ref<IFloatValue> MaxSpeed;

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

}
