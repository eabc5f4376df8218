#pragma once

#include "battle/units/unit/IDisposable.h"
#include "core/interfaces/IInitializable.h"
#include "core/interfaces/IUpdatable.h"
#include "core/math/MinMax.h"

namespace game {

class AddedVelocity;
class ChargerAnimations;
class Unit;

/// The unit's ChargerAnimations, if it has them and its view can play them. Otherwise it logs the error and gives none.
Handle<ChargerAnimations> FindChargerAnimations(const Unit& unit, std::string_view error);

/// A dash at the unit's target.
struct AimedDashSettings {
    float ChargeDistance = 0.0f;      ///< It charges only from this near.
    float ChargeAcceleration = 0.0f;  ///< Percent added to the unit's speed.
    float ChargeDuration = 0.0f;      ///< Seconds at full speed.
    float ChargeReloadTime = 0.0f;    ///< Seconds from the end of a charge to the next.
    MinMax ChargePredictionSeconds;   ///< How far it leads a moving target.

    Vector2 Aim(const Unit& unit) const;
};

/// The base of the components that charge: wind up, dash straight, brake, reload. The unit's ChargerAnimations time
/// the wind-up and the braking; without them it never charges. A charge runs to its end even if the component is
/// removed.
class Dash : public IUpdatable, public IInitializable, public IDisposable {
public:
    enum class ChargeState { NotCharging, StartCharge, Charging, StopCharge };

    Handle<game::Unit> Unit;
    float ChargeAcceleration = 0.0f;
    float ChargeDuration = 0.0f;
    float ReloadTimeLeft = 0.0f;
    float ChargeDecelerationTime = 0.0f;
    float StopChargeTimeLeft = 0.0f;
    Vector2 ChargeVelocity;
    Ref<game::AddedVelocity> AddedVelocity;  ///< From the wind-up to the end.
    ChargeState State = ChargeState::NotCharging;
    Handle<game::ChargerAnimations> ChargerAnimations;

    Dash(game::Unit& unit, float acceleration, float duration);

    void Init() override;
    void Update(float time) override;
    void Dispose() override;

    virtual bool CanCharge() const;
    virtual void StartCharge();
    void StopCharge();

protected:
    virtual void MoveBetweenCharges(float time) = 0;
    virtual Vector2 WindUpDirection() const;
    /// Asked when the wind-up is over.
    virtual Vector2 DashDirection() const = 0;
    virtual float NextReloadTime() const = 0;
    virtual void FinishCharge();

private:
    void DoCharge();
    void StartBraking(float duration);
    void Brake(float time);
};

}
