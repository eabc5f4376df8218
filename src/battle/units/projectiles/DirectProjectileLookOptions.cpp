/*
 * Gives projectiles their size, or shows where they will land. ChangeScaleOnHit and SetScale work
 * through Resize alone, while ChangeScaleDuringTime leaves an Instance among the projectile's
 * components to go on resizing it. AddHitMark places its views from the velocity and lifetime at
 * the moment it is applied, so both must be set by then.
 */
#include "battle/units/projectiles/DirectProjectileLookOptions.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

void Resize(DirectProjectile& projectile, Vector3 size) {
    projectile.Size = size;
    // Size is only the stored value, so UpdateSize has to follow each change of it.
    projectile.UpdateSize();
}

/// Gives none without a template.
Handle<SceneObject> ShowLandingView(Handle<SceneObject> original, DirectProjectile& projectile, float scale) {
    if (!original) {
        return {};
    }
    // Assumes straight flight at the present velocity: from (1, 0) at (4, 0) a second with 2
    // seconds left, the view stands at (9, 0). It is not moved if the projectile turns later.
    const Vector2 landing = projectile.Position() + projectile.GetVelocity() * projectile.LifeTime;
    const Handle<SceneObject> view = Battle::Instantiate(original, landing);
    view->GetTransform().SetLocalScale(Vector3::One * scale);
    // Ties the view to the projectile, which also ends GrowOverlay once the overlay is gone.
    projectile.OnDestroyed.Add([view] { Destroy(view); });
    return view;
}

Routine GrowOverlay(Handle<DirectProjectile> projectile, Handle<SceneObject> overlay, float radius) {
    const float flightTime = projectile->LifeTime;
    co_yield NextFixedStep;
    while (overlay) {
        // LifeTime counts down, so the share left falls from 1 to 0. With 0.5 of 2 seconds left it
        // is 0.25, and the overlay has three quarters of the radius as its scale.
        const float shareLeft = Math::InverseLerp(0.0f, flightTime, projectile->LifeTime);
        overlay->GetTransform().SetLocalScale(Vector3::One * (radius * (1.0f - shareLeft)));
        co_yield NextFixedStep;
    }
}

}

DESCRIBE(DirectProjectile::ChangeScaleOnHit, IDirectProjectileInit) {
    FIELD(ScaleMultiplayer);
}

DESCRIBE(DirectProjectile::ChangeScaleDuringTime, IDirectProjectileInit) {
    FIELD(SizeStart);
    FIELD(SizeEnd);
    FIELD(Time);
}

DESCRIBE(DirectProjectile::SetScale, IDirectProjectileInit) {
    FIELD(Value);
}

DESCRIBE(DirectProjectile::AddHitMark, IDirectProjectileInit) {
    FIELD(BaseViewTemplate).Optional();
    FIELD(OverlayViewTemplate).Optional();
    FIELD(Radius);
}

void DirectProjectile::ChangeScaleOnHit::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    // The factor applies to the current size, so hits compound: with 0.5, a size of 1 becomes 0.5
    // and then 0.25.
    projectile.OnUnitHit.Add(
        [self = Handle(projectile), multiplier = ScaleMultiplayer] { Resize(*self, self->Size * multiplier); });
}

void DirectProjectile::ChangeScaleDuringTime::Instance::Update(float time) {
    ElapsedTime += time;
    if (Time >= ElapsedTime && Projectile) {
        // With a Time of 2 and 0.5 seconds elapsed, the size is a quarter of the way from
        // SizeStart to SizeEnd.
        Resize(*Projectile, Vector3::Lerp(SizeStart, SizeEnd, Math::InverseLerp(0.0f, Time, ElapsedTime)));
    }
}

void DirectProjectile::ChangeScaleDuringTime::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    Resize(projectile, SizeStart);
    // A new Instance for each launch keeps the elapsed time apart for each projectile, and the
    // option itself holds only settings.
    const Ref<Instance> change = New<Instance>();
    change->SizeStart = SizeStart;
    change->SizeEnd = SizeEnd;
    change->Time = Time;
    change->Projectile = projectile;
    projectile.Components.push_back(change);
}

void DirectProjectile::SetScale::Apply(DirectProjectile& projectile, const ProjectileInitContext& context) {
    EvaluationContext::SetCurrent(context.Context);
    Resize(projectile, Vector3::One * Value->Get());
}

void DirectProjectile::AddHitMark::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    ShowLandingView(BaseViewTemplate, projectile, Radius);
    // The overlay starts at scale 0 and needs a routine to grow. The base has its full scale from
    // the start.
    if (const Handle<SceneObject> overlay = ShowLandingView(OverlayViewTemplate, projectile, 0.0f)) {
        projectile.StartRoutine(GrowOverlay(projectile, overlay, Radius));
    }
}

}
