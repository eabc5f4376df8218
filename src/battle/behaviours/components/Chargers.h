#pragma once

#include "battle/behaviours/components/ChangeUnitBehaviourByEnemiesCount.h"
#include "battle/behaviours/components/Dash.h"
#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/Wandering.h"
#include "core/pools/PooledMemory.h"

namespace game {

/// Charges at the unit's target when that is near enough. Its kinds differ in how they move between charges.
class AimedDash : public Dash {
public:
    AimedDashSettings Charge;

    AimedDash(game::Unit& unit, const AimedDashSettings& charge);

    bool CanCharge() const override;

private:
    Vector2 DashDirection() const override;
    float NextReloadTime() const override { return Charge.ChargeReloadTime; }
};

/// Walks to the unit's target between charges. Each life of a unit makes one, in the memory of a former one.
class MoveToHeroWithCharge final : public AimedDash, public PooledMemory<MoveToHeroWithCharge> {
public:
    /// Makes a MoveToHeroWithCharge.
    class Creator final : public IUnitComponentCreator, public AimedDashSettings {
    public:
        float MoveDistance = 0.0f;  ///< It walks no nearer.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    float MoveDistance = 0.0f;

    using AimedDash::AimedDash;

private:
    void MoveBetweenCharges(float time) override;
};

/// Wanders between charges.
class MoveRandomlyWithCharge final : public AimedDash, public Wandering {
public:
    /// Makes a MoveRandomlyWithCharge.
    class Creator final : public IUnitComponentCreator, public AimedDashSettings, public WanderSettings {
    public:
        Ref<ChangeUnitBehaviourByEnemiesCount> ChangeBehaviour;  ///< Optional.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Ref<ChangeUnitBehaviourByEnemiesCount::Instance> ChangeBehaviour;
    bool IsSubscribed = false;

    using AimedDash::AimedDash;

    void Update(float time) override;

private:
    void MoveBetweenCharges(float time) override;
    void FinishCharge() override;
    void HandleCollision(const Collision& collision);
};

/// Stands between charges, which lead away from a near target, back to a far one, and otherwise anywhere.
class MoveOnlyByCharge final : public Dash {
public:
    /// Makes a MoveOnlyByCharge.
    class Creator final : public IUnitComponentCreator {
    public:
        float KeepDistanceFromHero = 0.0f;
        float ReturnToHeroDistance = 0.0f;    ///< 0 or less: never.
        float ChargeAcceleration = 0.0f;      ///< Percent added to the unit's speed.
        float ChargeDuration = 0.0f;          ///< Seconds at full speed.
        MinMax ChargeReloadTime{0.6f, 1.2f};  ///< Seconds, before the first charge too.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    WanderSettings Bands;
    MinMax ChargeReloadTime;
    Vector2 ChargeDirection = Vector2::Right;  ///< Chosen when the wind-up begins.

    using Dash::Dash;

    void Init() override;
    void StartCharge() override;

private:
    void MoveBetweenCharges(float time) override;
    Vector2 WindUpDirection() const override { return ChargeDirection; }
    Vector2 DashDirection() const override { return ChargeDirection; }
    float NextReloadTime() const override { return ChargeReloadTime.GetRandom(); }
};

}
