#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/components/Orbit.h"
#include "engine/object/OrderedMap.h"

namespace game {

class Battle;
class IFloatValue;

/// A hammer that leaves its orbit to fly at the enemies near the hero, one after another. It only steers: the
/// unit's touch action deals the damage.
class ThorHammerMoveAroundHero final : public Orbiter {
public:
    /// Makes a ThorHammerMoveAroundHero.
    class Creator final : public IUnitComponentCreator {
    public:
        float DistanceFromHero = 0.0f;
        float SearchDistanceFromHero = 0.0f;
        Ref<IFloatValue> Speed;
        float Acceleration = 0.0f;    ///< Speed gained in a second.
        float Deacceleration = 0.0f;  ///< The most speed lost in a second.
        float RotationSpeed = 90.0f;  ///< Degrees a second.
        float ReachTargetDistance = 0.5f;

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
        void CheckContent() const;
    };

    /// All the hammers of a battle. Those that orbit drift to their places; those that fly are out of the circle.
    class ThorHammerSync final : public OrbitGroup {
    public:
        static constexpr float SqrCloseDistance = 1.0f;
        static constexpr float CloseDirection = 0.0f;

        OrderedMap<Handle<ThorHammerMoveAroundHero>, Handle<game::Unit>> HammerTargets;

        bool IsLeadHammer(const ThorHammerMoveAroundHero& hammer) { return IsLead(hammer); }
        /// None clears it.
        void SetTarget(ThorHammerMoveAroundHero& hammer, Handle<game::Unit> target);
        /// False when a hammer flies at that unit side by side with this one.
        bool CanSetTarget(const ThorHammerMoveAroundHero& hammer, const game::Unit& target) const;
        Vector2 GetDesiredLocalPosition(const Orbiter& member, float orbitalSpeed, float time) const override;

    private:
        std::string_view MemberName() const override { return "hammer"; }
        Vector2 ApproachSlot(const Orbiter& member, Vector2 slot, float time) const override;
    };

    /// Seconds for which a hammer that comes back steers into the orbit, before it is held there.
    static constexpr float MaxAccelerationCompensationTime = 3.0f;

    Ref<Creator> Config;
    float SqrReachDistance = 0.0f;
    Handle<game::Unit> Target;
    std::vector<Handle<game::Unit>> HittedUnits;  ///< In this round.
    float AccelerationCompensationTime = 0.0f;
    Ref<ThorHammerSync> Sync;
    float CurrentHeight = std::numeric_limits<float>::max();  ///< Its distance from the hero.

    void Init() override;
    void Update(float time) override;
    void Dispose() override;

    float OrbitalSpeed() const { return Speed; }
    float MaxOrbitalSpeed() const { return 1.25f * Speed; }
    float MinOrbitalSpeed() const { return 0.75f * Speed; }
    float VerticalSpeed() const { return 0.3f * Speed; }
    float DesiredHeight() const { return DistanceFromHero; }

    bool HasTarget() const;
    bool IsTargetReached() const;
    void FindNewTarget();
    void MoveToTarget();
    void MoveAroundPlayer(float time);
    void ApplyDesiredVelocity(Vector2 velocity);
    void UpdateDirectionAndDistanceToHero();
    void OnUnitDestroy(game::Unit& unit);

private:
    void UpdateDirectionToHero() override { UpdateDirectionAndDistanceToHero(); }
    void UpdateTarget();
    bool IsCandidate(const game::Unit& enemy) const;

    Handle<Battle> _battle;
};

}
