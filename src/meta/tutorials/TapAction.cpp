/*
 * Plays a scripted tap as a coroutine. Play polls the locator for a target, then repeats a raycast
 * at the tap point and a movement check until both pass, and then clicks. Each of the two phases
 * has its own Timeout, and running out of either ends in an exception. The tap point, the movement
 * check and the debug markers share one conversion to screen coordinates, GetScreenPosition,
 * except that the corners of a rectangle are converted in RectSettleWatcher. The waits count real
 * time.
 */
#include "meta/tutorials/TapAction.h"

#include "engine/camera/Camera.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "meta/tutorials/LocatorSearch.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <stdexcept>

namespace game {

DESCRIBE(GameActions::TapAction, IEnumeratorPlayAction) {
    FIELD(Locator).Optional();
    FIELD(ButtonLocator).Optional();
    FIELD(DelayBefore);
    FIELD(DelayAfter);
    FIELD(WaitInteractable);
    FIELD(UseButtonOnClick);
    FIELD(Timeout);
    FIELD(RelativeClickPosition);
}

DESCRIBE(GameActions::TapVisualMarker, Component) {
    FIELD(Square);
    FIELD(Dot);
}

namespace GameActions {
namespace {

/// The camera through which a UI element is seen: none in an overlay or outside any canvas.
Handle<Camera> ElementCamera(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::Of(object);
    if (!canvas || canvas->Mode() == CanvasMode::Overlay) {
        return nullptr;
    }
    if (const Handle<Camera> own = canvas->GetCamera()) {
        return own;
    }
    // A canvas drawn through a camera but given none of its own falls back to the main one. That
    // may be null too, and GetScreenPosition then takes the world point as the screen point.
    return Camera::Main();
}

bool IsRect(const SceneObject& object) {
    return static_cast<bool>(Cast<RectTransform>(&object.GetTransform()));
}

// Looks at the clock once a frame, so the wait ends on the first frame at or past the deadline and
// can overshoot by up to a frame.
Routine WaitRealSeconds(float seconds) {
    const double deadline = engine::Time::Real() + seconds;
    while (engine::Time::Real() < deadline) {
        co_yield NextFrame;
    }
}

}

bool RectSettleWatcher::IsSettled(const Handle<SceneObject>& target) {
    if (!target) {
        // Losing the target drops the history, so one that comes back needs two more calls before
        // it can count as settled.
        HasPrevious = false;
        return false;
    }
    FillScreenCorners(*target, Corners);
    bool settled = HasPrevious;
    for (size_t i = 0; i < Corners.size() && settled; ++i) {
        const Vector3 moved = Corners[i] - Previous[i];
        // Squared lengths are compared, which saves a root: the limit is 0.2 * 0.2 = 0.04. A move
        // of (0.1, 0.1) gives 0.02 and passes; (0.2, 0.1) gives 0.05 and fails.
        settled = moved.X * moved.X + moved.Y * moved.Y + moved.Z * moved.Z <= Tolerance * Tolerance;
    }
    // Stored even when the check failed, so each call measures the movement since the last call
    // and not since the first. The first call only fills this history.
    Previous = Corners;
    HasPrevious = true;
    return settled;
}

void RectSettleWatcher::FillScreenCorners(const SceneObject& target, std::array<Vector3, 4>& corners) {
    if (!IsRect(target)) {
        const Vector2 centre = TapAction::GetScreenPosition(target, {0.5f, 0.5f});
        // An object without a rectangle is watched as one point, repeated in all four corners so
        // that the same comparison serves both cases.
        corners.fill(Vector3(centre.X, centre.Y, 0.0f));
        return;
    }
    const std::array<Vector3, 4> world = target.GetRectTransform().WorldCorners();
    const Handle<Canvas> canvas = Canvas::Of(target);
    if (!canvas || canvas->Mode() == CanvasMode::Overlay) {
        // Corners on an overlay canvas are already screen coordinates and need no camera.
        corners = world;
        return;
    }
    const Handle<Camera> camera = canvas->GetCamera() ? canvas->GetCamera() : Camera::Main();
    if (!camera) {
        corners = world;
        return;
    }
    for (size_t i = 0; i < world.size(); ++i) {
        const Vector2 screen = CanvasSpace::WorldToScreen(world[i], camera);
        corners[i] = Vector3(screen.X, screen.Y, 0.0f);
    }
}

void TapVisualService::Show(Vector2 point) {
    if (Enabled) {
        CreateMarker(point, Duration, false);
    }
}

void TapVisualService::ShowFailed(Vector2 point) {
    if (Enabled) {
        // A failed tap stays twice as long: 1 second at the default Duration of 0.5.
        CreateMarker(point, 2.0f * Duration, true);
    }
}

void TapVisualService::ShowAtElement(const SceneObject& object, Vector2 relativePosition) {
    if (Enabled) {
        CreateMarker(TapAction::GetScreenPosition(object, relativePosition), Duration, false);
    }
}

void TapVisualService::CreateMarker(Vector2 point, float duration, bool failed) {
    const Handle<SceneObject> root = SceneObject::Create("[TapMarker]");
    // A tap may load another scene; the marker has to outlive that to be seen for its full time.
    root->KeepAcrossLoads();
    root->UseRectTransform();
    const Handle<Canvas> canvas = root->AddComponent<Canvas>();
    canvas->SetMode(CanvasMode::Overlay);
    // Neither the canvas nor the images may take input. The marker lies right over the tap point,
    // and a later raycast there would hit it instead of the target.
    canvas->SetTakesInput(false);
    const Handle<TapVisualMarker> marker = root->AddComponent<TapVisualMarker>();
    marker->Position = point;
    marker->MarkerDuration = duration;
    marker->IsFailed = failed;
    marker->EndTime = engine::Time::Real() + duration;
    for (const char* name : {"Square", "Dot"}) {
        const Handle<SceneObject> part = SceneObject::Create(name, &root->GetTransform());
        part->UseRectTransform();
        const Handle<Image> image = part->AddComponent<Image>();
        image->SetCatchesPointer(false);
        (std::string_view(name) == "Square" ? marker->Square : marker->Dot) = image;
    }
}

void TapVisualMarker::EachFrame() {
    const double now = engine::Time::Real();
    if (now >= EndTime) {
        Destroy(&GetSceneObject());
        return;
    }
    // t falls from 1 to 0 over the marker's life and drives both size and opacity. With 0.25 of
    // 0.5 seconds left, t is 0.5, halfSize is 22.5, the square is 45 wide and half transparent. A
    // marker with zero duration has already returned above, before this division.
    const float t = static_cast<float>((EndTime - now) / MarkerDuration);
    const float halfSize = t > 1.0f ? 30.0f : 30.0f - 15.0f * std::clamp(1.0f - t, 0.0f, 1.0f);
    RectTransform& square = Square->GetRectTransform();
    square.SetPosition(Vector3(Position.X, Position.Y, 0.0f));
    square.SetSizeDelta(Vector2(2.0f * halfSize, 2.0f * halfSize));
    Square->SetColor(IsFailed ? Color(1.0f, 0.3f, 0.3f, t) : Color(1.0f, 1.0f, 1.0f, t));
    RectTransform& dot = Dot->GetRectTransform();
    dot.SetPosition(Vector3(Position.X, Position.Y, 0.0f));
    dot.SetSizeDelta(Vector2(6.0f, 6.0f));
    Dot->SetColor(Color(0.0f, 0.0f, 0.0f, t));
}

TapAction::TapAction(std::string path) : Locator(New<ObjectLocators::SceneObjectByPathLocator>(std::move(path))) {}

std::vector<RaycastResult>& TapAction::RaycastResults() {
    static std::vector<RaycastResult> results;
    return results;
}

Routine TapAction::Play() const {
    if (DelayBefore > 0.0f) {
        co_yield WaitRealSeconds(DelayBefore);
    }
    Handle<SceneObject> target;
    Handle<Button> button;
    const double findDeadline = engine::Time::Real() + Timeout;
    // The look comes before the clock, so even a Timeout of 0 gives the target one chance.
    while (!TryFind(target, button) && engine::Time::Real() < findDeadline) {
        co_yield NextFrame;
    }
    if (!target) {
        throw std::runtime_error("[TapAction] Target not found within timeout: " + LocatorName());
    }
    // The tap gets a fresh allowance, so with the default Timeout the search and the tap may take
    // about 10 seconds each.
    const double tapDeadline = engine::Time::Real() + Timeout;
    RectSettleWatcher watcher;
    while (true) {
        // The target can be destroyed during the wait at the end of a pass, so it is tested again
        // before it is dereferenced.
        if (!target) {
            throw std::runtime_error("[TapAction] Target destroyed while waiting to tap");
        }
        const Vector2 point = GetScreenPosition(*target, RelativeClickPosition);
        const Handle<SceneObject> hit = RaycastUI(point);
        const bool onTarget = IsTargetOrChild(*target, hit);
        // Called on every pass, even when the point is covered, because the call also records the
        // corners. Inside the condition below it could be skipped, and the next comparison would
        // reach back over several passes. Since the first call is never settled, the earliest tap
        // comes on the second pass, about SettleDelay after the target was found.
        const bool settled = watcher.IsSettled(target);
        if (settled && onTarget) {
            TapVisualService::Show(point);
            if (TapVisualService::VisualDelay > 0.0f) {
                co_yield WaitRealSeconds(TapVisualService::VisualDelay);
            }
            Click(target, button, point);
            break;
        }
        // Tested only after the attempt, so a pass that is ready to tap does so even if the
        // deadline has gone by.
        if (engine::Time::Real() >= tapDeadline) {
            TapVisualService::ShowFailed(point);
            throw std::runtime_error(RaycastFailure(*target, hit, onTarget, point));
        }
        co_yield WaitRealSeconds(SettleDelay);
    }
    if (DelayAfter > 0.0f) {
        co_yield WaitRealSeconds(DelayAfter);
    }
}

bool TapAction::TryFind(Handle<SceneObject>& target, Handle<Button>& button) const {
    if (ButtonLocator) {
        return TryFindButton(target, button);
    }
    if (Locator) {
        return TryFindObject(target, button);
    }
    // With no locator set there is nothing to wait for: the search ends at once, and Play throws
    // on the null target, naming the locator "unknown".
    return true;
}

bool TapAction::TryFindButton(Handle<SceneObject>& target, Handle<Button>& button) const {
    // Both results are cleared first, so a failed look leaves nothing from an earlier one and
    // Play's null check after the deadline is reliable.
    target = nullptr;
    button = nullptr;
    const Ref<UIObjectLocators::LocatedUIButton> located = ButtonLocator->Locate();
    if (!located || !located->Button) {
        return false;
    }
    if (WaitInteractable && !located->Button->IsInteractable()) {
        return false;
    }
    target = located->SceneObject;
    button = located->Button;
    return static_cast<bool>(target);
}

bool TapAction::TryFindObject(Handle<SceneObject>& target, Handle<Button>& button) const {
    // A miss is normal while polling each frame, so the locator is told not to warn.
    const Handle<SceneObject> found = Locator->Locate(false);
    if (!found || !found->IsActiveInHierarchy()) {
        return false;
    }
    target = found;
    button = LocatorSearch::FirstActiveButton(*found);
    // An object with no active button still counts as found; Click then sends it a pointer event.
    return !(WaitInteractable && button && !button->IsInteractable());
}

std::string TapAction::LocatorName() const {
    if (ButtonLocator) {
        return std::string(TypeInfo::Of(*ButtonLocator).Name());
    }
    if (Locator) {
        return std::string(TypeInfo::Of(*Locator).Name());
    }
    return "unknown";
}

std::string TapAction::RaycastFailure(const SceneObject& target, const Handle<SceneObject>& hit, bool onTarget,
                                      Vector2 point) {
    const std::string where = Format("({0}, {1})", point.X, point.Y);
    // A wrong hit is reported first, even if the target was moving as well; "keeps moving"
    // therefore means that the last raycast did reach the target.
    if (!onTarget) {
        return "[TapAction] Raycast timeout: " +
               Format("expected '{0}', hit '{1}' at {2}", target.Name(), hit ? hit->Name() : "null", where);
    }
    return "[TapAction] Raycast timeout: " +
           Format("target '{0}' keeps moving, last tap position {1}", target.Name(), where);
}

void TapAction::Click(const Handle<SceneObject>& target, const Handle<Button>& button, Vector2 point) const {
    // A button that is not interactable skips this shortcut and gets the pointer event below, as
    // does a target without a button.
    if (UseButtonOnClick && button && button->Interactable()) {
        button->OnAndroidBackbutton();
        return;
    }
    PointerEvent event;
    event.Position = point;
    event.PressPosition = point;
    event.EligibleForClick = true;
    const Handle<SceneObject> handler = EventSystem::ClickHandlerOf(target);
    EventSystem::SendPointerClick(handler ? handler : target, event);
}

Vector2 TapAction::GetScreenPosition(const SceneObject& object, Vector2 relativePosition) {
    if (!IsRect(object)) {
        // Without a rectangle there is nothing to be relative to: the object's own position is
        // used and relativePosition is ignored.
        const Handle<Camera> main = Camera::Main();
        if (!main) {
            return {0.0f, 0.0f};
        }
        return CanvasSpace::WorldToScreen(object.GetTransform().Position(), main);
    }
    const RectTransform& rect = object.GetRectTransform();
    const Rect local = rect.LocalRect();
    const Vector2 clamped(std::clamp(relativePosition.X, 0.0f, 1.0f), std::clamp(relativePosition.Y, 0.0f, 1.0f));
    // The rectangle's own minimum is the starting point, since it need not be 0. With local.X =
    // -50, a width of 100 and a relative 0.75, the point is -50 + 75 = 25. The clamp above keeps
    // the point within the rectangle.
    const Vector2 localPoint(local.X + clamped.X * local.Width, local.Y + clamped.Y * local.Height);
    const Vector3 world = rect.TransformPoint(Vector3(localPoint.X, localPoint.Y, 0.0f));
    if (const Handle<Camera> camera = ElementCamera(object)) {
        return CanvasSpace::WorldToScreen(world, camera);
    }
    return {world.X, world.Y};
}

Handle<SceneObject> TapAction::RaycastUI(Vector2 screenPoint) {
    std::vector<RaycastResult>& results = RaycastResults();
    results.clear();
    EventSystem::RaycastAll(screenPoint, results);
    if (results.empty()) {
        return nullptr;
    }
    // Only the first result counts, so any element listed ahead of the target holds the tap back.
    return results.front().Target;
}

bool TapAction::IsTargetOrChild(const SceneObject& target, const Handle<SceneObject>& hit) {
    // Climbs from the hit towards the root, so a label inside a button counts as the button, while
    // a parent or sibling of the target does not. A null hit skips the loop.
    for (const Transform* node = hit ? &hit->GetTransform() : nullptr; node; node = node->Parent().Get()) {
        if (&node->GetSceneObject() == &target) {
            return true;
        }
    }
    return false;
}

// The reverse of GetScreenPosition for rectangles: turns a screen point into the fractions that
// RelativeClickPosition takes. Where no fraction can be worked out, it answers with the centre.
Vector2 TapAction::GetRelativeClickPosition(const SceneObject& object, Vector2 screenPoint) {
    if (!IsRect(object)) {
        return {0.5f, 0.5f};
    }
    const RectTransform& rect = object.GetRectTransform();
    const Handle<Camera> camera = ElementCamera(object);
    const std::optional<Vector2> localPoint = CanvasSpace::ScreenToLocal(rect, screenPoint, camera);
    if (!localPoint) {
        Log::Warning(Format("[TapAction] ScreenPointToLocalPointInRectangle failed: screenPos={0}, go={1}, cam={2}",
                            Format("({0}, {1})", screenPoint.X, screenPoint.Y), object.Name(),
                            camera ? camera->GetSceneObject().Name() : "null"));
        return {0.5f, 0.5f};
    }
    const Rect local = rect.LocalRect();
    const auto relative = [](float value, float min, float size) {
        // With min -50 and size 200, a value of 0 gives 0.25, and a value of 200 gives 1.25,
        // clamped to 1. A side of zero size gives 0 instead of dividing by zero.
        return size == 0.0f ? 0.0f : std::clamp((value - min) / size, 0.0f, 1.0f);
    };
    const Vector2 result(relative(localPoint->X, local.X, local.Width), relative(localPoint->Y, local.Y, local.Height));
    Log::Info(Format("[TapAction] GetRelativeClickPosition: go={0}, screenPos={1}, localPoint={2}, "
                     "rect=[{3:F1},{4:F1}]-[{5:F1},{6:F1}], rel=({7:F3},{8:F3})",
                     object.Name(), Format("({0}, {1})", screenPoint.X, screenPoint.Y),
                     Format("({0}, {1})", localPoint->X, localPoint->Y), local.X, local.Y, local.X + local.Width,
                     local.Y + local.Height, result.X, result.Y));
    return result;
}

}

}
