#include "engine/ui/CanvasStage.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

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
    const float width = std::max(Frame.Width, 0.0001f);
    const float height = std::max(Frame.Height, 0.0001f);
    _stageScale = std::min(rect.Width / width, rect.Height / height);
    const Vector2 position = rect.Center() - Frame.Center() * _stageScale;
    const Vector3 local = {position.X, position.Y, 0.0f};
    if (Stage->LocalPosition() != local) {
        Stage->SetLocalPosition(local);
    }
    const Vector3 scale = Vector3::One * _stageScale;
    if (Stage->LocalScale() != scale) {
        Stage->SetLocalScale(scale);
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
    _group->SetDrawnByOwner(true);
}

}
