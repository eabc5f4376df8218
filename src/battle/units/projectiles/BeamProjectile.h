#pragma once

#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"

namespace game {

class IBeamView;

/// An instant ray. It follows its weapon and its target for a short delay, then hits once, the target and every unit
/// on the way. With a hit count above 1 it chains on to each unit that its hit actions make the target.
class BeamProjectile final : public DirectProjectile {
public:
    enum class LengthMode { ToTarget, ToRange };

    ProjectileInitContext Context;
    Vector2 Start;
    Vector2 LastEnd;
    Vector2 LastDir = Vector2::Right;
    float LastLength = 0.0f;  ///< Towards the target, at most the range.
    float Width = 0.0f;
    LayerMask HitMaskValue;
    LengthMode Length = LengthMode::ToTarget;
    float DamageDelay = 0.0f;  ///< Seconds from the launch to the hits.
    float ChainHold = 0.0f;    ///< Seconds for which a chain stays visible after them.
    bool DamageApplied = false;
    bool Flashing = false;             ///< It is holding a chain.
    bool IsFake = false;               ///< A preview, which only draws.
    std::vector<Vector3> ChainPoints;  ///< As drawn after the hits.

    /// An empty mask means the enemies' layers. The beams of the weapon's earlier shot hit now and end.
    void Setup(const ProjectileInitContext& context, float width, LayerMask hitMask, LengthMode length,
               float damageDelay, float chainHold);
    void SetupFake(Vector2 position, Vector2 direction, float width);
    /// Hits now, unless it has already.
    void Finish();

    Vector2 GetKnockbackDirection(Vector2 position) const override;
    void Destroy() override;

protected:
    void UpdateLifetime(float time) override;
    void UpdatePosition(float time) override {}

private:
    void JoinShot();
    void UnregisterFromShot();
    void DisableCollisions();
    void InitView();
    void Aim();
    Vector2 ComputeEndPoint();
    float FreeLength() const;
    Unit* LivingTarget() const;
    void ApplyBeamHit();
    void HitUnitsAlongSegment(Vector2 from, Vector2 to, const Unit* skipped);
    /// False for a unit that this beam has hit before.
    bool HitUnitAt(Unit& unit);

    float _elapsed = 0.0f;
    float _flashElapsed = 0.0f;
    Handle<IBeamView> _beamView;
    std::vector<Handle<engine::Collider>> _overlaps;
    std::vector<Handle<Unit>> _damagedUnits;
};

}
