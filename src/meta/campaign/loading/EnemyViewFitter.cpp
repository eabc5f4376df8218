/*
 * Measures what an enemy's view draws and turns that into a uniform scale and a position inside
 * the preview frame. Fit chooses the route: it measures the content, either over a short run of
 * animation or in the current pose, works out scale and position, and passes them to
 * ApplyTransform. Bounds are kept in the space of the view's root, without the root's own
 * placement, because that placement is what Fit is about to replace. ScaleSource and ContentFrame
 * then tell which route was taken and where the content ended up.
 */
#include "meta/campaign/loading/EnemyViewFitter.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/UnitFrameAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/math/Matrix4.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE_ENUM(EnemyViewFitter::EnemyScaleMode, FitToBounds, ByViewScale);
DESCRIBE_ENUM(EnemyViewFitter::FitAlignment, ByPivot, Bottom, Center);

/// The settings, which the loading screen's template may give; the outcome of the last fit is not kept.
DESCRIBE(EnemyViewFitter) {
    FIELD(ScaleMode).Optional();
    FIELD(FrameWidth).Optional();
    FIELD(FrameUp).Optional();
    FIELD(FrameDown).Optional();
    FIELD(FitBossScale).Optional();
    FIELD(FitEliteScale).Optional();
    FIELD(FitBasicScale).Optional();
    FIELD(IgnoredNames).Optional();
    FIELD(Alignment).Optional();
    FIELD(ViewScaleBoss).Optional();
    FIELD(ViewScaleElite).Optional();
    FIELD(MaxScale).Optional();
}

namespace {

bool ContainsAny(std::string_view name, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(), [name](const std::string& part) {
        // An empty part is found in every name, so one blank entry in the list would make all
        // renderers ignored.
        return !part.empty() && name.find(part) != std::string_view::npos;
    });
}

/// The renderer's local placement carried up to, not including, the view's root.
engine::Matrix4 ToRoot(const engine::Transform& from, const engine::Transform& root) {
    engine::Matrix4 matrix;
    for (const engine::Transform* node = &from; node && node != &root; node = node->Parent().Get()) {
        // Each parent is multiplied on the left, so a point goes through the renderer's own
        // placement first and the outermost one last.
        matrix = engine::Matrix4::Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * matrix;
    }
    return matrix;
}

}

engine::Rect EnemyViewFitter::Frame() const {
    // The origin lies inside the frame, FrameDown above its lower edge. With the defaults the rect
    // starts at (-3.2, -0.6) and measures 6.4 by 5.5.
    return engine::Rect{-FrameWidth / 2.0f, -FrameDown, FrameWidth, FrameDown + FrameUp};
}

bool EnemyViewFitter::IsIgnored(const engine::SpriteRenderer& renderer, const engine::Transform& root) const {
    if (renderer.Sprite && ContainsAny(renderer.Sprite->AssetName(), IgnoredNames)) {
        return true;
    }
    // A match on any object between the renderer and the root is enough, so an ignored name on a
    // parent drops everything drawn beneath it. The root's own name is not looked at.
    for (const engine::Transform* node = &renderer.GetTransform(); node && node != &root; node = node->Parent().Get()) {
        if (ContainsAny(node->GetSceneObject().Name(), IgnoredNames)) {
            return true;
        }
    }
    return false;
}

std::vector<Handle<engine::SpriteRenderer>> EnemyViewFitter::CollectRenderers(UnitView& view) const {
    std::vector<Handle<engine::SpriteRenderer>> renderers =
        view.GetComponentsInChildren<engine::SpriteRenderer>(Inactive::Include);
    const engine::Transform& root = view.GetTransform();
    std::erase_if(renderers,
                  [this, &root](const Handle<engine::SpriteRenderer>& renderer) { return IsIgnored(*renderer, root); });
    return renderers;
}

/// Each sprite's box is carried into the root's space as the box around its transformed centre and extents.
engine::Bounds
EnemyViewFitter::CalculateContentBounds(UnitView& view,
                                        const std::vector<Handle<engine::SpriteRenderer>>& renderers) const {
    bool any = false;
    engine::Bounds united;
    for (const Handle<engine::SpriteRenderer>& renderer : renderers) {
        if (!renderer || !renderer->IsEnabled() || !renderer->GetSceneObject().IsActiveInHierarchy() ||
            !renderer->Sprite) {
            continue;
        }
        const engine::Rect local = renderer->LocalRect();
        const engine::Matrix4 matrix = ToRoot(renderer->GetTransform(), view.GetTransform());
        const Vector3 center = matrix.TransformPoint({local.Center().X, local.Center().Y, 0.0f});
        const float extentX = local.Width / 2.0f;
        const float extentY = local.Height / 2.0f;
        // Absolute values keep a rotated or mirrored sprite's half-size positive. A 2 by 1 sprite
        // turned by 90 degrees has half-sizes 1 and 0.5, which become 0.5 and 1.
        const Vector3 extents{std::fabs(matrix.At(0, 0)) * extentX + std::fabs(matrix.At(0, 1)) * extentY,
                              std::fabs(matrix.At(1, 0)) * extentX + std::fabs(matrix.At(1, 1)) * extentY, 0.0f};
        const engine::Bounds box{center, extents * 2.0f};
        // The first box replaces the default bounds instead of growing them; otherwise the origin
        // would count as content even when nothing is drawn there.
        if (!any) {
            united = box;
            any = true;
        } else {
            united.Encapsulate(box);
        }
    }
    return any ? united : engine::Bounds{};
}

engine::Bounds EnemyViewFitter::MeasureContent(UnitView& view) const {
    return CalculateContentBounds(view, CollectRenderers(view));
}

/// The union over a short run of the animation, which then starts again from its first frame.
engine::Bounds EnemyViewFitter::SampleContentBounds(UnitView& view) const {
    const std::vector<Handle<engine::SpriteRenderer>> renderers = CollectRenderers(view);
    engine::Bounds bounds = CalculateContentBounds(view, renderers);
    const std::vector<Handle<engine::Animator>> animators =
        view.GetComponentsInChildren<engine::Animator>(Inactive::Include);
    // Eight steps of 0.1 cover 0.8 seconds. With the starting pose measured above, the union spans
    // nine poses.
    for (int sample = 0; sample < AnimationSampleCount; ++sample) {
        for (const Handle<engine::Animator>& animator : animators) {
            animator->Update(AnimationSampleStep);
        }
        // The view's tickables advance by the same step as the animators, so both kinds of
        // animation are measured at the same moment.
        view.UpdateTickables(AnimationSampleStep);
        bounds.Encapsulate(CalculateContentBounds(view, renderers));
    }
    RestartAnimations(view);
    return bounds;
}

void EnemyViewFitter::RestartAnimations(UnitView& view) {
    for (const Handle<engine::Animator>& animator : view.GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        // Re-enters the current state of layer 0 at its beginning. The update with zero time then
        // applies that first pose at once, so the view does not stay in the last sampled one.
        animator->Play(animator->CurrentState(0).Id, 0, 0.0f);
        animator->Update(0.0f);
    }
    for (const Handle<UnitFrameAnimation>& frames :
         view.GetComponentsInChildren<UnitFrameAnimation>(Inactive::Include)) {
        const std::string current = frames->AnimationType();
        if (!current.empty()) {
            frames->Play(current, 0.0f, true);
        }
    }
}

float EnemyViewFitter::GetFitScale(const engine::Bounds& bounds) const {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    if (Alignment != FitAlignment::ByPivot) {
        // When the content may be shifted, only its size matters. Content 3 wide and 7.5 high
        // gives min(6.4 / 3, 5.5 / 7.5), about 0.73 with the default frame.
        return std::min(FrameWidth / bounds.Size.X, (FrameUp + FrameDown) / bounds.Size.Y);
    }
    // When the pivot stays put, each side has its own limit, and a side that does not reach past
    // the pivot sets none. For x from -2 to 1 and y from -0.5 to 7, the default frame allows 3.2,
    // 1.6, 0.7 and 1.2, so the scale is 0.7. Fit calls this only for content with a positive size,
    // so at least one limit applies.
    float scale = std::numeric_limits<float>::infinity();
    if (max.X > 0.0f) {
        scale = std::min(scale, FrameWidth / 2.0f / max.X);
    }
    if (min.X < 0.0f) {
        scale = std::min(scale, FrameWidth / 2.0f / -min.X);
    }
    if (max.Y > 0.0f) {
        scale = std::min(scale, FrameUp / max.Y);
    }
    if (min.Y < 0.0f) {
        scale = std::min(scale, FrameDown / -min.Y);
    }
    return scale;
}

float EnemyViewFitter::GetFitClassScale(const EnemyConfig& config) const {
    switch (config.Type) {
    case EnemyClass::Boss:
        return FitBossScale;
    case EnemyClass::Elite:
        return FitEliteScale;
    default:
        return FitBasicScale;
    }
}

float EnemyViewFitter::GetViewScale(const EnemyConfig& config) const {
    float factor = 1.0f;
    if (config.Type == EnemyClass::Boss) {
        factor = ViewScaleBoss;
    } else if (config.Type == EnemyClass::Elite) {
        factor = ViewScaleElite;
    }
    // A boss whose own view scale is 1.5 gets 0.5 * 1.5 = 0.75 with the defaults. Other classes
    // than boss and elite keep their view scale, up to MaxScale.
    return std::min(factor * config.ViewScale(), MaxScale);
}

Vector3 EnemyViewFitter::GetTemplatePosition(const EnemyConfig& config) const {
    return config.View ? config.View->GetTransform().LocalPosition() : Vector3{};
}

Vector3 EnemyViewFitter::GetAlignedPosition(const EnemyConfig& config, const engine::Bounds& bounds,
                                            float scale) const {
    switch (Alignment) {
    case FitAlignment::ByPivot:
        return GetTemplatePosition(config);
    case FitAlignment::Bottom:
        // Centres the content sideways and puts its scaled lower edge on the frame's lower edge.
        // The bounds are unscaled, hence the multiplication by scale.
        return {-bounds.Center.X * scale, -FrameDown - bounds.Min().Y * scale, 0.0f};
    case FitAlignment::Center:
        break;
    }
    // Brings the content's centre to the frame's centre, which is 2.15 above the origin by
    // default. Content centred at (1, 2) with scale 0.5 is placed at (-0.5, 1.15).
    return {-bounds.Center.X * scale, (FrameUp - FrameDown) / 2.0f - bounds.Center.Y * scale, 0.0f};
}

void EnemyViewFitter::Fit(const EnemyConfig& config, UnitView& view) {
    // A scale set on the enemy itself comes before ScaleMode, and neither the class factors nor
    // MaxScale touch it. The content is still sampled, because the alignment needs its bounds.
    if (config.UIScale > 0.0f) {
        const engine::Bounds bounds = SampleContentBounds(view);
        ApplyTransform(view, GetAlignedPosition(config, bounds, config.UIScale), config.UIScale, bounds, "config");
        return;
    }
    if (ScaleMode == EnemyScaleMode::ByViewScale) {
        ApplyTransform(view, GetTemplatePosition(config), GetViewScale(config), MeasureContent(view), "ByViewScale");
        return;
    }
    const engine::Bounds bounds = SampleContentBounds(view);
    // Content without width or height would lead GetFitScale to divide by zero, so the enemy's
    // view scale and its template's position are used instead.
    if (bounds.Size.X <= 0.0f || bounds.Size.Y <= 0.0f) {
        ApplyTransform(view, GetTemplatePosition(config), GetViewScale(config), bounds, "no sprites");
        return;
    }
    // The limit comes after the class factor. Content of 0.5 by 0.5 fits at 11 in the default
    // frame: a boss is cut to 8, while a basic enemy gets 6.6 and stays under the limit.
    const float scale = std::min(GetFitScale(bounds) * GetFitClassScale(config), MaxScale);
    ApplyTransform(view, GetAlignedPosition(config, bounds, scale), scale, bounds, "FitToBounds");
}

void EnemyViewFitter::ApplyTransform(UnitView& view, Vector3 position, float scale, const engine::Bounds& bounds,
                                     std::string source) {
    view.GetTransform().SetLocalScale({scale, scale, scale});
    view.GetTransform().SetLocalPosition(position);
    ScaleSource = std::move(source);
    const Vector3 extents = bounds.Extents();
    // Bounds in the root's space are scaled first and then shifted, just as the transform does it.
    // With centre (0, 2), half-size (1, 2), scale 0.5 and position (0, 1), the rect starts at
    // (-0.5, 1) and measures 1 by 2.
    const Vector2 corner{position.X + (bounds.Center.X - extents.X) * scale,
                         position.Y + (bounds.Center.Y - extents.Y) * scale};
    ContentFrame = engine::Rect{corner.X, corner.Y, 2.0f * extents.X * scale, 2.0f * extents.Y * scale};
}

}
