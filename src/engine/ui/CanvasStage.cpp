/*
 * Fits the transform in Stage to a graphic's rectangle and draws what is below it as part of the
 * canvas. Creation, enabling and field changes first claim the sorting group on that transform,
 * then the last two fit it, as does a change of the rectangle. Painting goes through the claimed
 * group, so without an active one nothing is drawn.
 */
#include "engine/ui/CanvasStage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

/// Stage units: a frame of no width or height still has a scale.
constexpr float MinimumFrameSide = 0.0001f;

}

DESCRIBE(CanvasStage, Graphic) {
    FIELD(Stage);
    FIELD(Frame).Optional();
}

CanvasStage::CanvasStage() {
    SetCatchesPointer(false);
}

void CanvasStage::FitStage() {
    if (!Stage) {
        return;
    }
    const Rect rect = LocalRect();
    const float width = std::max(Frame.Width, MinimumFrameSide);
    const float height = std::max(Frame.Height, MinimumFrameSide);
    // The smaller ratio makes both sides fit. A 3 by 2.5 frame in a 300 by 200 rectangle gives
    // min(100, 80) = 80.
    _stageScale = std::min(rect.Width / width, rect.Height / height);
    // Offset that brings the frame's centre, rather than the stage's origin, to the middle: a
    // centre of (0, 1) at scale 80 gives (0, -80).
    const Vector2 fromMiddle = Frame.Center() * -_stageScale;
    PlaceStage(rect.Center() + fromMiddle, fromMiddle);
    const Vector3 scale = Vector3::One * _stageScale;
    if (Stage->LocalScale() != scale) {
        Stage->SetLocalScale(scale);
    }
}

/// A stage that is a UI element keeps its place through the layout by sitting at the middle of this rectangle.
void CanvasStage::PlaceStage(Vector2 position, Vector2 fromMiddle) {
    auto* rect = Cast<RectTransform>(Stage.Get());
    if (rect && rect->Parent().Get() == &GetTransform()) {
        const RectTransform::Placement centred = {.AnchoredPosition = fromMiddle, .SizeDelta = Vector2::Zero};
        // Compared before writing, so fitting a stage that already fits changes nothing.
        const RectTransform::Placement& placement = rect->GetPlacement();
        if (placement.AnchoredPosition != centred.AnchoredPosition || placement.SizeDelta != centred.SizeDelta ||
            placement.AnchorMin != centred.AnchorMin || placement.AnchorMax != centred.AnchorMax) {
            rect->SetPlacement(centred);
        }
        return;
    }
    const Vector3 local = {position.X, position.Y, 0.0f};
    if (Stage->LocalPosition() != local) {
        Stage->SetLocalPosition(local);
    }
}

void CanvasStage::Paint(Painter& painter, Color tint) {
    if (!_group || !_group->IsActiveAndEnabled()) {
        return;
    }
    // The groups' fading reaches the figure; the tint of a pressed control does not.
    const float opacity = painter.Opacity();
    painter.SetOpacity(opacity * tint.A);
    _group->DrawMembers(painter);
    // The painter is shared with what is drawn next, so its opacity has to be put back.
    painter.SetOpacity(opacity);
}

void CanvasStage::WhenCreated() {
    TakeOverStage();
}

void CanvasStage::WhenEnabled() {
    TakeOverStage();
    FitStage();
}

void CanvasStage::WhenRectChanged() {
    FitStage();
}

void CanvasStage::WhenFieldsChanged() {
    TakeOverStage();
    FitStage();
}

void CanvasStage::TakeOverStage() {
    if (!Stage) {
        return;
    }
    SceneObject& stage = Stage->GetSceneObject();
    _group = stage.GetComponent<SortingGroup>();
    if (!_group) {
        _group = stage.AddComponent<SortingGroup>();
    }
    // Set on a group that was found as well as on a new one, since one placed by hand need not
    // have it.
    _group->SetDrawnByOwner(true);
}

}
