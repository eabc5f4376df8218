#pragma once

#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/scene/Layers.h"

namespace engine {
struct Collision;
}

namespace game {

/// Keeps a moving unit on the screen by mirroring its direction at the edges. It turns obstacle avoidance off.
class UnitBounceFromScreen final : public IUnitComponentCreator {
public:
    /// The watch over one unit.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        Ref<ChangeUnitBehaviourByEnemiesCount::Instance> ChangeBehaviour;

        void Update(float time) override;
    };

    Ref<ChangeUnitBehaviourByEnemiesCount> ChangeBehaviour;  ///< Optional.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

/// Reflects a moving unit off what it bumps into. It turns obstacle avoidance off, and makes no component.
class UnitBounceFromWalls final : public IUnitComponentCreator {
public:
    float CloseAngle = 15.0f;  ///< A rebound steeper or flatter than this leaves at a random angle instead.
    LayerMask IgnoreLayers;

    Ref<IUpdatable> Create(Unit& unit) override;

private:
    void Bounce(Unit& unit, const Collision& collision) const;
};

}
