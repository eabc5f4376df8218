/*
 * Gathers the renderers, animations and tickables below a view and drives each group together.
 * Creation collects the renderers first, then gives their materials a dissolve offset and notes
 * the ripple speeds that pausing needs. Tickables are left out of that: UpdateTickables has
 * nothing to run until CollectTickables has been called.
 */
#include "battle/units/UnitView.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/ITickable.h"
#include "battle/units/unit/UnitAnimationEvents.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "core/components/lifetime/TrailCleaner.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

const ShaderProperty UnitWorldPositionId{"_UnitWorldPosition"};
const ShaderProperty DissolveOffsetId{"_DissolveOffset"};
const ShaderProperty RippleSpeedId{"_RippleSpeed"};

// Also false without a battle or an arena, so a view shown in a menu keeps its own rotation.
bool IsSeenInPerspective() {
    if (!Battle::Active || !Battle::Active->Arena) {
        return false;
    }
    const Handle<Landscape> landscape = Battle::Active->Arena->Landscape;
    return landscape && landscape->UsePerspectiveCamera;
}

}

DESCRIBE(UnitView::PointWithId) {
    FIELD(Id);
    FIELD(Point);
}

DESCRIBE(UnitView, Component) {
    FIELD(AnimatorAnimations).Optional();
    FIELD(AnimationEvents).Optional();
    FIELD(ViewRoot).Optional();
    FIELD(RotateTowardsDirection);
    FIELD(Points);
}

void UnitView::WhenCreated() {
    if (!AnimatorAnimations) {
        AnimatorAnimations = GetComponentInChildren<UnitAnimatorAnimation>();
    }
    if (!AnimationEvents) {
        AnimationEvents = GetComponentInChildren<UnitAnimationEvents>();
    }
    // Has to precede PrepareMaterials, which walks the list filled here.
    UpdateSpriteRenderers();
    TrailsCleaner = New<TrailCleaner>(*this);
    _pauseableAnimations = GetComponentsInChildren<IPauseableAnimation>(Inactive::Include);
    PrepareMaterials();
    ApplyAngleCorrection();
}

void UnitView::PrepareMaterials() {
    RollDissolveOffset();
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        const Material& material = renderer->OwnMaterial();
        if (material.HasProperty(RippleSpeedId)) {
            // Pausing overwrites the property with 0, so the speed to return to has to be kept
            // outside the material.
            _rippleSpeeds[renderer] = material.GetFloat(RippleSpeedId);
        }
    }
}

void UnitView::RollDissolveOffset() {
    // Drawn once and shared by all the renderers, so the parts of one unit use the same offset.
    const Vector4 dissolveOffset = {Random::Value(), Random::Value(), 0.0f, 0.0f};
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        renderer->OwnMaterial().SetVector(DissolveOffsetId, dissolveOffset);
    }
}

void UnitView::ApplyAngleCorrection() {
    if (IsSeenInPerspective()) {
        GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    }
}

void UnitView::UpdateSpriteRenderers() {
    SpriteRenderers = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    _renderersCollected = true;
}

void UnitView::UpdateMaterialData(Vector3 position) {
    for (const Handle<SpriteRenderer>& renderer : SpriteRenderers) {
        if (renderer) {
            renderer->OwnMaterial().SetVector(UnitWorldPositionId, {position.X, position.Y, position.Z, 0.0f});
        }
    }
}

bool UnitView::IsVisibleOnScreen() const {
    const auto isVisible = [](const Handle<SpriteRenderer>& renderer) { return renderer && renderer->IsVisible(); };
    // Counts as visible until the renderers have been collected. After that, a view without
    // renderers is not visible.
    return !_renderersCollected || std::ranges::any_of(SpriteRenderers, isVisible);
}

const std::vector<Handle<ITickable>>& UnitView::CollectTickables() {
    _tickables = GetComponentsInChildren<ITickable>(Inactive::Include);
    return _tickables;
}

void UnitView::UpdateTickables(float time) {
    // Goes by index and reads the size anew each round, because a Tick that calls CollectTickables
    // replaces the vector and would invalidate iterators.
    for (size_t i = 0; i < _tickables.size(); ++i) {
        if (ITickable* tickable = _tickables[i].Get()) {
            tickable->Tick(time);
        }
    }
}

void UnitView::PauseAnimations(Object& holder) {
    // Checked before locking, so the first holder alone stops the animations. If A and B both
    // pause, A's resume leaves B's lock in place, and only B's resume starts them again.
    if (!_animationPauseLocker.IsLocked()) {
        SetAnimationsPaused(true);
    }
    _animationPauseLocker.Lock(holder);
}

void UnitView::ResumeAnimations(Object& holder) {
    _animationPauseLocker.Unlock(holder);
    if (!_animationPauseLocker.IsLocked()) {
        SetAnimationsPaused(false);
    }
}

void UnitView::SetAnimationsPaused(bool paused) {
    for (const Handle<IPauseableAnimation>& animation : _pauseableAnimations) {
        if (animation && paused) {
            animation->Pause();
        } else if (animation) {
            animation->Resume();
        }
    }
    for (const auto& [renderer, speed] : _rippleSpeeds) {
        if (renderer) {
            renderer->OwnMaterial().SetFloat(RippleSpeedId, paused ? 0.0f : speed);
        }
    }
}

Handle<Transform> UnitView::GetPoint(std::string_view id) {
    if (id.empty()) {
        return {};
    }
    if (const Handle<Transform>* known = _pointsMap.Find(id)) {
        return *known;
    }
    // Where ids repeat, the first in the list wins. Only hits are remembered below, so an unknown
    // id is searched for again on each call.
    const auto found = std::ranges::find(Points, id, &PointWithId::Id);
    if (found == Points.end()) {
        return {};
    }
    _pointsMap[found->Id] = found->Point;
    return found->Point;
}

}
