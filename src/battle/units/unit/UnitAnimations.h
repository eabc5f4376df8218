#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/units/unit/IDisposable.h"
#include "core/interfaces/IUpdatable.h"
#include "core/pools/PooledMemory.h"
#include "engine/object/Event.h"

#include <functional>

namespace engine {
class Animator;
}

namespace game {

class UnitAnimationEvents;
class UnitView;

/// The base of the unit components that drive the animator of the unit's view.
class BaseAnimations : public IUpdatable {
public:
    /// Makes a BaseAnimations.
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Handle<game::Unit> Unit;
    Handle<UnitView> View;

    explicit BaseAnimations(game::Unit& unit);

    /// None when the view has none.
    Handle<engine::Animator> Animator() const;

    void Update(float time) override {}
};

/// Keeps the animator's "IsMoving" in step with the unit's movement. It suits any figure that walks.
class HeroAnimations final : public BaseAnimations, public PooledMemory<HeroAnimations> {
public:
    /// Makes a HeroAnimations.
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    using BaseAnimations::BaseAnimations;

    void Update(float time) override;
};

/// Lets the figure's clips time a charge, through the animator's "IsCharging". Each callback is called once.
class ChargerAnimations final : public BaseAnimations, public IDisposable, public PooledMemory<ChargerAnimations> {
public:
    /// Makes a ChargerAnimations.
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    using BaseAnimations::BaseAnimations;

    Handle<UnitAnimationEvents> AnimationEvents() const;

    /// Begins the wind-up, and calls back when it is over.
    void StartCharge(Callback onDoCharge);
    /// Calls back when the braking begins, with its length in seconds, and when it is over.
    void StopCharge(std::function<void(float)> onStartFinishCharge, Callback onFinishCharge);
    void Dispose() override;

private:
    void HandleDoCharge();
    void HandleStartFinishingCharge(float duration);
    void HandleFinishCharge();

    Callback _onDoChargeCallback;
    std::function<void(float)> _onStartFinishChargeCallback;
    Callback _onFinishChargeCallback;
};

}
