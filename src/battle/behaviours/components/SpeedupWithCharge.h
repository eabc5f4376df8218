/*
 * Gives a unit a temporary speed bonus when its target is near, in a repeating cycle with a
 * reload. The Creator holds the settings, which the component reads through Config, while timers
 * and state belong to the component. Init must run before a charge can start, because it finds the
 * animations.
 */
#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/units/unit/IDisposable.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "core/pools/PooledMemory.h"

namespace game {

class ChargerAnimations;

/// A burst of speed near the unit's target, timed by its ChargerAnimations. Another component does the steering.
class SpeedupWithCharge final : public IUpdatable,
                                public IInitializable,
                                public IDisposable,
                                public PooledMemory<SpeedupWithCharge> {
public:
    /// Makes a SpeedupWithCharge.
    class Creator final : public IUnitComponentCreator {
    public:
        // The charge may begin at this distance from the target or nearer.
        float ChargeDistance = 0.0f;
        float ChargeAcceleration = 0.0f;  ///< Percent added to the unit's speed multiplier.
        float RampUpDuration = 0.2f;      ///< Seconds, as are the next two.
        float ChargeDuration = 0.0f;
        float ChargeReloadTime = 0.0f;

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    // Listed in the order in which a charge passes through them, before it returns to NotCharging.
    enum class ChargeState { NotCharging, StartCharge, RampingUp, FullSpeed, StopCharge };

    Handle<game::Unit> Unit;
    Ref<Creator> Config;
    float ReloadTimeLeft = 0.0f;
    // Seconds spent in RampingUp or FullSpeed, set back to zero on entering either.
    float StateElapsed = 0.0f;
    // The part of the unit's speed multiplier that this component has added and must take back.
    float AppliedBonus = 0.0f;
    ChargeState State = ChargeState::NotCharging;
    Handle<game::ChargerAnimations> ChargerAnimations;

    void Init() override;
    void Update(float time) override;
    void Dispose() override;

    float MaxBonus() const { return Config->ChargeAcceleration / 100.0f; }
    bool CanCharge() const;
    void BeginCharge();
    void BeginStopCharge();
    void SetBonus(float bonus);

private:
    void Reload(float time);
    void BeginRampUp();
    void RampUp(float time);
    void FinishCharge();
};

}
