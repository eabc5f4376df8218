#pragma once

#include "battle/behaviours/components/SetupWeapon.h"
#include "battle/behaviours/tasks/IndicatorTasks.h"
#include "battle/units/weapons/MultishotBase.h"

namespace game {

class ProjectileSetup;

namespace Tasks::Actions {

enum class TargetMode { Hero, Multishot };

/// How shots at the hero are aimed.
struct HeroParams {
    float RandomOffset = 0.0f;  ///< The radius around the hero.
    bool FollowTarget = false;  ///< It keeps aiming while the indicator fills.

    Vector2 GetTarget(const Unit& unit) const;
};

/// The shape of a fan of shots.
struct MultishotParams {
    /// A fan with a range of its own.
    class MultishotTargets final : public MultishotBase {
    public:
        float Range = 0.0f;

        using MultishotBase::MultishotBase;

        float GetRange() const override { return Range; }
    };

    OriginDirection Direction = OriginDirection::Angle;
    float Angle = 0.0f;  ///< Degrees, as is the dispersion.
    ProjectileDistributionType DistributionType = ProjectileDistributionType::PingPong;
    float DispersionAngle = 0.0f;
    Ref<MultishotTargets> Targets;

    /// The range and the count of the first call stay.
    std::vector<Vector2> GetTargets(Vector2 origin, float range, int count);
};

/// The band that warns of each shot.
struct IndicatorParams {
    Handle<AbstractHitMarkLine> Mark;
    float Length = 0.0f;
    float Width = 0.0f;
    AbstractHitMarkLine::FillMode FillMode = AbstractHitMarkLine::FillMode::StartToEnd;
    float FillTime = 0.0f;  ///< Seconds.
};

using LaunchProjectileWeapon = SetupWeapon;

/// Fires the shot of one of the unit's ProjectileSetups at the hero or in a fan, and ends after the last.
class LaunchProjectile final : public IndicatorTask {
public:
    TreeParameter<std::string> ProjectileSetupId;
    TreeParameter<int> ProjectilesCount = {1};
    TreeParameter<float> PauseBetweenProjectiles;  ///< Seconds.
    TreeParameter<float> Range = {1.0f};
    TreeParameter<std::string> AttackPoint;  ///< A point of the unit's view.
    Actions::TargetMode TargetMode = Actions::TargetMode::Hero;
    Actions::HeroParams HeroParams;
    Actions::MultishotParams MultishotParams;
    bool ShowIndicator = false;
    Actions::IndicatorParams IndicatorParams;

    std::string NodeText() const override;
    void CheckContent() const;

private:
    /// The aim of one shot, which may move while its indicator fills.
    struct Shot final : virtual Object {
        Vector2 Target;
        Handle<game::Unit> TargetUnit;
        bool FollowsHero = false;
    };

    std::string OnInit() override;
    void OnExecute() override;
    Routine Volley();
    Ref<Shot> AimAtHero() const;
    Routine Shoot(Ref<Shot> shot);
    void FollowHero(Shot& shot) const;
    void PlaceIndicator(HitMark& mark, Shot& shot) const;

    Handle<ProjectileSetup> _setup;
    Ref<LaunchProjectileWeapon> _weapon;
};

}

}
