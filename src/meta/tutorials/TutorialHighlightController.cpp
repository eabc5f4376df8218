/*
 * Keeps a hole in the dark overlay over a highlighted element. Each refresh measures the element
 * in screen space and converts the result into the local space of the hole's parent.
 * SetHighlightedObject chooses the target and clears the adjustments, so Move, SetSize and AddSize
 * belong after it. They store their values in fields because the refresh in every late frame
 * computes the hole anew from those.
 */
#include "meta/tutorials/TutorialHighlightController.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace game {

DESCRIBE(TutorialHighlightController, Component) {
    FIELD(DarkPosition);
    FIELD(DarkSize);
    FIELD(OriginalHoleSize);
    FIELD(CircleHole);
    FIELD(SqaureHole);
    FIELD(DarkSortOrderOffser);
    FIELD(CenterSpeechPosition);
    FIELD(UpCenterSpeechPosition);
    FIELD(LeftSpeechPosition);
    FIELD(RightSpeechPosition);
}

void TutorialHighlightController::WhenCreated() {
    // The parent and root canvas are looked up once, so moving DarkPosition to another parent
    // later would leave both out of date.
    DarkPositionParentRt = Cast<RectTransform>(DarkPosition->Parent().Get());
    DarkRootCanvas = RectTransformExtensions::GetRootCanvas(*DarkPosition);
}

void TutorialHighlightController::EachLateFrame() {
    RefreshHoleTransform();
}

void TutorialHighlightController::SetHighlightedObject(const Handle<Component>& component, bool circleHole) {
    if (!component) {
        Log::Error("Failed SetHighlightedObject");
        return;
    }
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->SortingOrder += DarkSortOrderOffser;
    }
    CircleHole->SetActive(circleHole);
    SqaureHole->SetActive(!circleHole);
    HighlightedObjectTransform = &component->GetRectTransform();
    HighlightedObjectRootCanvas = RectTransformExtensions::GetRootCanvas(*HighlightedObjectTransform);
    // Adjustments made for an earlier target must not carry over, so they are reset before the
    // first refresh.
    HoleOffset = {};
    HoleAddSize = {};
    OverrideHoleSize.reset();
    RefreshHoleTransform();
    DarkPosition->SetAsFirstSibling();
    DarkPosition->GetSceneObject().SetActive(true);
}

void TutorialHighlightController::RefreshHoleTransform() {
    if (!HighlightedObjectTransform || !DarkPositionParentRt) {
        return;
    }
    const Rect screen =
        RectTransformExtensions::ToScreenSpace(*HighlightedObjectTransform, HighlightedObjectRootCanvas);
    const Handle<Camera> camera =
        !DarkRootCanvas || DarkRootCanvas->Mode() == CanvasMode::Overlay ? nullptr : DarkRootCanvas->GetCamera();
    // The target and the overlay may be on different canvases with different cameras; screen space
    // is what they have in common.
    const std::optional<Vector2> min = CanvasSpace::ScreenToLocal(*DarkPositionParentRt, screen.Min(), camera);
    const std::optional<Vector2> max = CanvasSpace::ScreenToLocal(*DarkPositionParentRt, screen.Max(), camera);
    // If either corner cannot be converted, the hole keeps its last place and size.
    if (!min || !max) {
        return;
    }
    const Vector2 size = HoleSize();
    // The converted corners give only the centre: (10, 20) and (110, 60) give (60, 40). The size
    // comes from HoleSize.
    DarkPosition->SetAnchoredPosition((*min + *max) * 0.5f + HoleOffset);
    DarkSize->SetSizeDelta(Vector2(size.X + HoleAddSize.X, size.Y + HoleAddSize.Y));
}

Vector2 TutorialHighlightController::HoleSize() {
    if (OverrideHoleSize) {
        return *OverrideHoleSize;
    }
    Vector2 size(OriginalHoleSize, OriginalHoleSize);
    HighlightedObjectTransform->GetComponentsInChildren(_targetRects, Inactive::Skip);
    for (const Handle<RectTransform>& rect : _targetRects) {
        // Width and height grow separately, so they may come from different rectangles: a minimum
        // of 50 with rectangles of 80x20 and 40x60 gives 80x60.
        size.X = std::max(size.X, rect->Size().X);
        size.Y = std::max(size.Y, rect->Size().Y);
    }
    return size;
}

void TutorialHighlightController::Move(float dx, float dy) {
    HoleOffset += Vector2(dx, dy);
    RefreshHoleTransform();
}

void TutorialHighlightController::SetSize(float width, float height) {
    // Replaces the measured size until the next SetHighlightedObject. HoleAddSize still comes on
    // top: a width of 100 with 20 added gives 120.
    OverrideHoleSize = Vector2(width, height);
    RefreshHoleTransform();
}

void TutorialHighlightController::AddSize(float dw, float dh) {
    HoleAddSize += Vector2(dw, dh);
    RefreshHoleTransform();
}

void TutorialHighlightController::HideHole() {
    DarkSize->SetSizeDelta(Vector2(-20.0f, -20.0f));
}

Handle<Transform> TutorialHighlightController::GetSpeechPosition(TutorialActions::Speech::Anchors anchor) const {
    switch (anchor) {
    case TutorialActions::Speech::Anchors::Left:
        return LeftSpeechPosition;
    case TutorialActions::Speech::Anchors::Right:
        return RightSpeechPosition;
    case TutorialActions::Speech::Anchors::UpCenter:
        return UpCenterSpeechPosition;
    // Center lands here, as would a value outside the enum.
    default:
        return CenterSpeechPosition;
    }
}

}
