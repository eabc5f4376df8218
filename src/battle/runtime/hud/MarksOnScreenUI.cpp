/*
 * Keeps a widget for each registration and, in each frame, places it near the edge of the safe
 * area while its target lies outside that area. The static operations go through Instance, which
 * is set when the component is created. EachFrame takes a point from PointBeyondScreen and hands
 * it to UpdatePosition, which clamps it; no point means that the mark is hidden.
 */
#include "battle/runtime/hud/MarksOnScreenUI.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

/// The upper bound wins when the range is empty.
float ClampToRange(float value, float min, float max) {
    return value > max ? max : std::max(value, min);
}

}

ON_RESET {
    MarksOnScreenUI::Instance = {};
}

DESCRIBE(MarkOnScreenBorderUI, Component) {
    FIELD(IconTransform).Optional();
    FIELD(Text).Optional();
    FIELD(OffsetFromEdgeScreen);
    FIELD(Icon).Optional();
}

DESCRIBE(MarksOnScreenUI, Component) {
    FIELD(MarkTemplate);
}

void MarkOnScreenBorderUI::SetIcon(const Ref<Sprite>& icon) {
    if (Icon && icon) {
        Icon->SetSprite(icon);
    }
}

void MarkOnScreenBorderUI::UpdateText(const std::string& text, std::optional<Color> color) {
    if (!Text) {
        return;
    }
    Text->SetText(text);
    if (color) {
        Text->SetColor(*color);
    }
}

void MarkOnScreenBorderUI::UpdatePosition(Vector2 screenPoint) {
    // The negative amount shrinks the area by the offset on each side.
    const Rect area = Screen::SafeArea().Expanded(-OffsetFromEdgeScreen);
    const Vector2 point = {ClampToRange(screenPoint.X, area.X, area.XMax()),
                           ClampToRange(screenPoint.Y, area.Y, area.YMax())};
    // The pivot follows the point, so that the widget extends inwards from the border. With an
    // area from 10 to 1070 across, a point at 1070 gives 1 and the widget lies to its left; a
    // point at 10 gives about 0.01 and it lies to its right.
    const Vector2 pivot = {point.X / area.XMax(), point.Y / area.YMax()};
    RectTransform& rect = GetRectTransform();
    rect.SetPivot(pivot);
    if (Text) {
        Text->GetRectTransform().SetPivot(pivot);
    }
    if (IconTransform) {
        Vector3 angles = IconTransform->LocalEulerAngles();
        // The angle is taken from the middle of the pivot range: a pivot of (1, 0.5) gives 0
        // degrees, and (0.5, 1) gives 90, which is upwards.
        angles.Z = Vector2::SignedAngle({1.0f, 0.0f}, pivot - Vector2{0.5f, 0.5f});
        IconTransform->SetLocalEulerAngles(angles);
    }
    // If the point can't be converted to the parent's space, the mark stays where it was.
    if (const std::optional<Vector2> local = CanvasSpace::ScreenToLocal(*rect.Parent(), point)) {
        rect.SetLocalPosition2D(*local);
    }
}

Handle<MarkOnScreenBorderUI> MarksOnScreenUI::Register(Handle<Transform> target,
                                                       Handle<MarkOnScreenBorderUI> markTemplate,
                                                       std::function<bool()> hide) {
    if (!Instance) {
        return {};
    }
    const Handle<MarkOnScreenBorderUI> widget =
        Instantiate(markTemplate ? markTemplate : Instance->MarkTemplate, Instance->GetTransform());
    widget->GetSceneObject().SetName("Mark " + target->GetSceneObject().Name());
    // Inactive until EachFrame has a point for it, so that it does not show at the template's
    // place.
    widget->SetActive(false);
    Instance->Marks.push_back({widget, target, std::move(hide)});
    return widget;
}

void MarksOnScreenUI::Unregister(Handle<Transform> target) {
    if (!Instance || !target) {
        return;
    }
    std::vector<Mark>& marks = Instance->Marks;
    const auto mark = std::ranges::find_if(marks, [&](const Mark& other) { return other.Target == target; });
    // Removes the first match only; a target registered twice needs two calls.
    if (mark != marks.end()) {
        Destroy(mark->UI->GetSceneObject());
        marks.erase(mark);
    }
}

void MarksOnScreenUI::GetTargets(std::vector<Handle<Transform>>& targets) {
    targets.clear();
    if (!Instance) {
        return;
    }
    for (const Mark& mark : Instance->Marks) {
        // A mark outlives its target in the list until it is unregistered; such a mark is left out
        // here and hidden by EachFrame.
        if (mark.Target) {
            targets.push_back(mark.Target);
        }
    }
}

bool MarksOnScreenUI::Enabled() {
    return Instance && Instance->GetSceneObject().IsActiveInHierarchy();
}

void MarksOnScreenUI::SetMarksEnabled(bool enabled) {
    if (Instance) {
        Instance->SetActive(enabled);
    }
}

void MarksOnScreenUI::WhenCreated() {
    Instance = this;
}

void MarksOnScreenUI::EachFrame() {
    const Handle<Camera> camera = Camera::Main();
    for (const Mark& mark : Marks) {
        // Without a main camera, each mark is hidden.
        const std::optional<Vector2> point = camera ? PointBeyondScreen(mark, *camera) : std::nullopt;
        if (point) {
            // Placed before it is activated, so that it does not appear at an old position first.
            mark.UI->UpdatePosition(*point);
        }
        mark.UI->SetActive(point.has_value());
    }
}

std::optional<Vector2> MarksOnScreenUI::PointBeyondScreen(const Mark& mark, const Camera& camera) {
    if (!mark.Target) {
        return std::nullopt;
    }
    const Vector3 point = camera.WorldToScreenPoint(mark.Target->DrawPosition());
    const Rect area = Screen::SafeArea();
    const bool isOutside = point.X < area.X || point.Y < area.Y || point.X > area.XMax() || point.Y > area.YMax();
    // The predicate is asked only for a target that is outside the area.
    if (!isOutside || (mark.Hide && mark.Hide())) {
        return std::nullopt;
    }
    // A negative Z means a target behind the camera, whose projection is mirrored, so both signs
    // are turned: (1500, 300) becomes (-1500, -300), which UpdatePosition clamps to the lower left
    // corner.
    return point.XY() * (point.Z >= 0.0f ? 1.0f : -1.0f);
}

}
