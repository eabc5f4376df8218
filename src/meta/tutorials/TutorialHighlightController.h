#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "meta/tutorials/Speech.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

}

namespace game {

/// The dark overlay of a highlight step: it keeps a hole over the highlighted control, late in every frame, and holds
/// the places where the speech panel may sit.
class TutorialHighlightController final : public engine::Component {
public:
    Handle<engine::RectTransform> DarkPosition;  ///< Its anchored position is the hole's centre.
    Handle<engine::RectTransform> DarkSize;      ///< Its size delta is the hole's size.
    float OriginalHoleSize = 0.0f;               ///< The least width and height of the hole.
    Handle<SceneObject> CircleHole;
    Handle<SceneObject> SqaureHole;
    int32_t DarkSortOrderOffser = 11;  ///< Added to the overlay canvas's order when a target is set.
    Handle<engine::Transform> CenterSpeechPosition;
    Handle<engine::Transform> UpCenterSpeechPosition;
    Handle<engine::Transform> LeftSpeechPosition;
    Handle<engine::Transform> RightSpeechPosition;

    Handle<engine::RectTransform> HighlightedObjectTransform;
    Handle<engine::Canvas> HighlightedObjectRootCanvas;
    Vector2 HoleOffset;  ///< Shifts the hole from the target's centre.
    std::optional<Vector2> OverrideHoleSize;
    Vector2 HoleAddSize;
    Handle<engine::RectTransform> DarkPositionParentRt;
    Handle<engine::Canvas> DarkRootCanvas;

    /// Cuts the hole over the component's element; logs "Failed SetHighlightedObject" without one.
    void SetHighlightedObject(const Handle<engine::Component>& component, bool circleHole);
    void RefreshHoleTransform();
    void Move(float dx, float dy);
    void SetSize(float width, float height);
    void AddSize(float dw, float dh);
    /// Collapses the hole, without a refresh.
    void HideHole();
    Handle<engine::Transform> GetSpeechPosition(TutorialActions::Speech::Anchors anchor) const;
    const Handle<engine::RectTransform>& HolePositionRt() const { return DarkPosition; }

private:
    /// Measured every frame, so it reuses one list of the target's rectangles.
    Vector2 HoleSize();

    void WhenCreated() override;
    void EachLateFrame() override;

    std::vector<Handle<engine::RectTransform>> _targetRects;
};

}
