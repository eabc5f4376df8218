/*
 * Shows a beam between a weapon and its target for a delay, then hits everything along it at one
 * moment. Setup joins the beam to its shot and aims it. UpdateLifetime keeps aiming until the
 * delay is over and calls Finish, which applies the hits and either destroys the beam or holds a
 * chain in view. All beams share a map from each weapon to its latest shot, through which a new
 * shot finishes the beams of the one before. SetupFake makes a preview that neither joins a shot
 * nor hits.
 */
#include "battle/units/projectiles/BeamProjectile.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/IBeamView.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// Nearer than this, two points give no direction.
constexpr float ShortestBeam = 0.01f;
constexpr float PreviewLength = 3.0f;

/// The beams that one weapon fired together last.
struct ShotBeams {
    int ShootIndex = -1;
    float ShootTime = -1.0f;
    std::vector<Handle<BeamProjectile>> Beams;
};

std::unordered_map<Handle<IProjectileWeapon>, ShotBeams> activeBeams;

// Entries whose weapon is gone are swept out when an unknown weapon appears, so the map does not
// keep growing and ordinary lookups stay cheap.
ShotBeams& ShotOf(Handle<IProjectileWeapon> weapon) {
    if (!activeBeams.contains(weapon)) {
        std::erase_if(activeBeams, [](const auto& entry) { return !entry.first; });
    }
    return activeBeams[weapon];
}

}

ON_RESET {
    activeBeams.clear();
}

DESCRIBE_ENUM(BeamProjectile::LengthMode, ToTarget, ToRange);

DESCRIBE(BeamProjectile, DirectProjectile) {}

void BeamProjectile::Setup(const ProjectileInitContext& context, float width, LayerMask hitMask, LengthMode length,
                           float damageDelay, float chainHold) {
    Context = context;
    Weapon = context.Weapon;
    Width = width;
    HitMaskValue = hitMask.Bits != 0 ? hitMask : Battle::Config->Layers.EnemyMask();
    Length = length;
    DamageDelay = std::max(0.0f, damageDelay);
    ChainHold = std::max(0.0f, chainHold);
    DamageApplied = false;
    Flashing = false;
    HitCount = 1;
    _elapsed = 0.0f;
    _flashElapsed = 0.0f;
    _damagedUnits.clear();
    // Must come before the evaluation context is set: earlier beams may hit in here, and their
    // actions could leave another context current.
    JoinShot();

    EvaluationContext::SetCurrent(context.Context);
    TakeDamageFrom(context);
    RefillBonuses();
    OwnerUnit = context.Owner;
    TargetUnit = context.TargetUnit;
    DisableCollisions();

    Start = context.AttackPoint;
    const Vector2 aim = context.TargetPoint - context.AttackPoint;
    // When both points coincide there is no direction to take, and the previous one stays, at
    // first to the right.
    if (aim.Magnitude() > ShortestBeam) {
        LastDir = aim.Normalized();
    }
    LastLength = std::min(aim.Magnitude(), context.GetRange());
    // UpdateLifetime does not count this down. The two elapsed times decide when the beam ends.
    LifeTime = 1.0f;
    InitView();
    Aim();
}

void BeamProjectile::SetupFake(Vector2 position, Vector2 direction, float width) {
    Width = width;
    IsFake = true;
    DisableCollisions();
    LifeTime = 1.0f;
    InitView();
    if (_beamView) {
        _beamView->SetBeam(Vector3(position), Vector3(position + direction.Normalized() * PreviewLength));
    }
}

void BeamProjectile::Finish() {
    if (IsFake || DamageApplied) {
        return;
    }
    // Set before the hits, so a hit action that leads back to Finish does nothing.
    DamageApplied = true;
    ApplyBeamHit();
    // Start and one end make two points, so a third means that the beam has chained. Without a
    // chain there is nothing to hold.
    if (ChainHold > 0.0f && ChainPoints.size() > 2) {
        Flashing = true;
    } else {
        Destroy();
    }
}

Vector2 BeamProjectile::GetKnockbackDirection(Vector2 position) const {
    return (position - Start).Normalized();
}

void BeamProjectile::Destroy() {
    UnregisterFromShot();
    DirectProjectile::Destroy();
}

void BeamProjectile::UpdateLifetime(float time) {
    if (IsFake) {
        return;
    }
    // From here on the beam stays as drawn, whatever happens to its weapon or target.
    if (Flashing) {
        _flashElapsed += time;
        if (_flashElapsed >= ChainHold) {
            Destroy();
        }
        return;
    }
    // A beam whose weapon is removed during the delay ends without hitting.
    if (Weapon && Weapon->IsRemoved()) {
        Destroy();
        return;
    }
    _elapsed += time;
    if (Vector2 attackPoint; Weapon && Weapon->TryGetAttackPoint(attackPoint)) {
        Start = attackPoint;
    }
    // Aiming comes before the check, so the hits use this step's positions. A delay of 0 therefore
    // hits in the first update, not in Setup.
    Aim();
    if (_elapsed >= DamageDelay) {
        Finish();
    }
}

void BeamProjectile::JoinShot() {
    if (!Weapon) {
        return;
    }
    ShotBeams& shot = ShotOf(Weapon);
    const float now = Battle::Active ? Battle::Active->Time : -1.0f;
    std::vector<Handle<BeamProjectile>> earlier;
    // Beams belong together if they share a valid index and the battle time. Two with index 4 at
    // time 12 are one shot, while index 4 at time 12.5 starts another.
    if (Context.ShootIndex < 0 || Context.ShootIndex != shot.ShootIndex || shot.ShootTime != now) {
        // Moved out before finishing, because Finish can destroy a beam, which erases it from the
        // shot's list during the loop.
        earlier.swap(shot.Beams);
        shot.ShootIndex = Context.ShootIndex;
        shot.ShootTime = now;
    }
    for (const Handle<BeamProjectile>& beam : earlier) {
        // A beam object that is set up again may still be in the old list and must not finish
        // itself.
        if (beam && beam != this) {
            beam->Finish();
        }
    }
    shot.Beams.push_back(this);
}

void BeamProjectile::UnregisterFromShot() {
    if (const auto found = activeBeams.find(Weapon); found != activeBeams.end()) {
        std::erase(found->second.Beams, Handle(this));
    }
}

// Targets are found by the overlap query in HitUnitsAlongSegment, so the projectile's own
// colliders must not produce hits as well.
void BeamProjectile::DisableCollisions() {
    for (const Handle<engine::Collider>& collider : {Collider, ExtraCollider}) {
        if (collider) {
            collider->SetEnabled(false);
        }
    }
    Collider = {};
    ExtraCollider = {};
}

void BeamProjectile::InitView() {
    _beamView = GetComponentInChildren<IBeamView>();
    if (_beamView) {
        _beamView->Init();
    }
}

void BeamProjectile::Aim() {
    LastEnd = ComputeEndPoint();
    if (_beamView) {
        _beamView->SetBeam(Vector3(Start), Vector3(LastEnd));
    }
}

// Also updates the last direction and length. Once the target is dead or gone these stay as they
// are, and the beam keeps pointing where it last aimed. With a range of 5, a target 8 away gives a
// length of 5.
Vector2 BeamProjectile::ComputeEndPoint() {
    if (const Unit* target = LivingTarget()) {
        const Vector2 toTarget = target->Transform->Position - Start;
        if (toTarget.Magnitude() > ShortestBeam) {
            LastDir = toTarget.Normalized();
            LastLength = std::min(toTarget.Magnitude(), Context.GetRange());
        }
    }
    return Start + LastDir * FreeLength();
}

float BeamProjectile::FreeLength() const {
    return Length == LengthMode::ToRange ? Context.GetRange() : LastLength;
}

Unit* BeamProjectile::LivingTarget() const {
    return TargetUnit && !TargetUnit->Health->IsDead ? TargetUnit.Get() : nullptr;
}

// Walks from unit to unit, one segment per hit. With a hit count of 3 and targets A, B and C named
// in turn, it goes from the start to A, B and C and leaves four chain points.
void BeamProjectile::ApplyBeamHit() {
    ChainPoints.assign(1, Vector3(Start));
    const int segments = std::max(1, HitCount);
    Vector2 from = Start;
    Unit* current = LivingTarget();
    for (int segment = 0; segment < segments; ++segment) {
        const Vector2 to = current ? current->Transform->Position : from + LastDir * FreeLength();
        ChainPoints.emplace_back(to);
        // The hit actions may name the next link of the chain as the target.
        Unit* next = current && HitUnitAt(*current) ? LivingTarget() : nullptr;
        // The next link was read before this call, so hits on units along the way cannot redirect
        // the chain.
        HitUnitsAlongSegment(from, to, current);
        if (!next || next == current) {
            break;
        }
        from = to;
        current = next;
    }
    // Each hit moved the projectile onto the unit it struck, so it is brought back to the start.
    MoveTo(Start);
    if (_beamView) {
        _beamView->SetBeamChain(ChainPoints);
    }
}

void BeamProjectile::HitUnitsAlongSegment(Vector2 from, Vector2 to, const Unit* skipped) {
    const Vector2 segment = to - from;
    if (segment.Magnitude() < ShortestBeam) {
        return;
    }
    // The capsule stands upright at angle 0, hence the 90 degrees: a segment with heading 90 needs
    // no turn.
    Physics::OverlapCapsule((from + to) / 2.0f, {Width, segment.Magnitude()}, CapsuleDirection::Vertical,
                            segment.Heading() - 90.0f, HitMaskValue, _overlaps);
    for (const Handle<engine::Collider>& collider : _overlaps) {
        Unit* unit = collider ? UnitRigidbody::UnitOf(*collider) : nullptr;
        if (unit && unit != skipped && OwnerUnit != unit && !unit->Health->IsDead) {
            HitUnitAt(*unit);
        }
    }
}

bool BeamProjectile::HitUnitAt(Unit& unit) {
    // Covers the whole beam, not one segment. A chain that returns to an earlier unit therefore
    // ends there.
    if (CollectionExtensions::Contains(_damagedUnits, Handle(unit))) {
        return false;
    }
    // Recorded before the hit actions run, so they cannot make this beam hit the same unit again.
    _damagedUnits.push_back(unit);
    // So that the effects of the hit appear on the unit.
    MoveTo(unit.Transform->Position);
    InvokeOnUnitHit(unit);
    return true;
}

}
