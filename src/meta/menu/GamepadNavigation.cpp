/*
 * Lets a controller drive the menus by keeping one control focused and sending it the events of a
 * virtual pointer. Each frame first settles whether the controller or the pointer is in use, then
 * finds the topmost window, makes sure that the focus lies inside it, and only then handles moves,
 * scrolling and the submit button. The late frame draws the highlight around the focus chosen
 * before. A guide can pin the focus to one control, and directional moves are off while it holds.
 * The last focus is remembered per window, so a window that comes back to the top gets its control
 * back.
 */
#include "meta/menu/GamepadNavigation.h"

#include "battle/runtime/core/Battle.h"
#include "engine/application/Application.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Pointer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/GamepadWindow.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float Epsilon = 1e-10f;
constexpr Color HighlightColor{1.0f, 0.84f, 0.29f, 1.0f};
/// The slices start two pixels inside the frame's border, so the blend at its inner edge is kept, not stretched.
constexpr float FrameSliceBorder = 7.0f;
constexpr uint8_t Opaque = 255;
constexpr std::size_t BytesPerPixel = 4;

bool IsZero(Vector2 vector) {
    return vector.SqrMagnitude() < Epsilon;
}

bool SameDirection(Vector2 a, Vector2 b) {
    return IsZero(a - b);
}

uint64_t RootKey(const Handle<SceneObject>& root) {
    // The key 0 stands for no window at all, so the plain screen has a remembered control of its
    // own.
    return root ? root->Identity().Key() : 0;
}

/// The sorting order of the canvas that the object is drawn on; 0 without one.
int OrderOf(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::Of(object);
    return canvas ? canvas->RootCanvas().SortingOrder : 0;
}

bool IsOnScreen(const SceneObject& element) {
    const std::optional<Rect> rect = GamepadNavigation::TryGetScreenRect(element);
    if (!rect) {
        return false;
    }
    const Vector2 screen = Screen::Size();
    // Any overlap is enough, but touching an edge is not: on a screen 1080 wide, a control that
    // starts at X 1079 passes this test and one at 1080 fails it.
    return rect->X + rect->Width > 0.0f && rect->Y + rect->Height > 0.0f && rect->X < screen.X && rect->Y < screen.Y;
}

bool IsInteractableControl(const SceneObject& element) {
    // A Button alone decides where there is one; the Selectable is asked only on objects without
    // it.
    if (const Handle<Button> button = element.GetComponent<Button>()) {
        return button->IsInteractable();
    }
    const Handle<Selectable> selectable = element.GetComponent<Selectable>();
    return selectable && selectable->IsInteractable();
}

// Keeps the candidate with the highest sorting order. On a tie the earlier candidate stays, so the
// order of the calls ranks windows of equal order. The best order means nothing until a first
// candidate is set, which is why an empty best is tested first: a window of order -5 still beats
// none.
void Consider(Handle<SceneObject> candidate, Handle<SceneObject>& best, int& bestOrder) {
    if (!candidate || !candidate->IsActiveInHierarchy()) {
        return;
    }
    const int order = OrderOf(*candidate);
    if (!best || order > bestOrder) {
        best = candidate;
        bestOrder = order;
    }
}

void AddObjects(std::vector<Handle<SceneObject>>& targets, const auto& components) {
    for (const auto& component : components) {
        targets.push_back(&component->GetSceneObject());
    }
}

}

DESCRIBE(GamepadNavigation, Component) {}
// A bare marker: FindFallback only asks whether an object has it.
DESCRIBE(GamepadDefaultFocus, Component) {}

// The mode and the guide are static, so a reset has to clear them by hand. The empty handle ends
// the guide whatever control it is on.
ON_RESET {
    GamepadNavigation::GamepadMode = false;
    GamepadNavigation::EndGuide({});
}

// The object is kept across scene loads, so the remembered controls and the highlight carry over
// from one scene to the next.
void GamepadNavigation::Create() {
    const Handle<SceneObject> object = SceneObject::Create("GamepadNavigation");
    object->KeepAcrossLoads();
    object->AddComponent<GamepadNavigation>();
}

START_UP_STEP(60, GamepadNavigation::Create);

void GamepadNavigation::Guide(const Handle<SceneObject>& control, const Handle<SceneObject>& overlay) {
    GuidedControl = control;
    GuideOverlay = overlay;
}

// A control other than the guided one is ignored, so a guide that ends late cannot cancel the one
// that has replaced it. An empty handle ends any guide.
void GamepadNavigation::EndGuide(const Handle<SceneObject>& control) {
    if (control && control != GuidedControl) {
        return;
    }
    GuidedControl = {};
    GuideOverlay = {};
}

// A guide counts only while its overlay is active and its control is active and can be pressed.
// Otherwise the focus is free, but the guide stays set and takes hold again once these conditions
// return.
Handle<SceneObject> GamepadNavigation::Guided() {
    if (!GuidedControl || !GuideOverlay || !GuideOverlay->IsActiveInHierarchy()) {
        return {};
    }
    if (!GuidedControl->IsActiveInHierarchy() || !IsInteractableControl(*GuidedControl)) {
        return {};
    }
    return GuidedControl;
}

// The canvas order decides between the open windows, and the order of the calls below breaks ties:
// system message, modal window, popup, then the gamepad windows. An empty result means that the
// whole scene is searched for targets.
Handle<SceneObject> GamepadNavigation::FindTopRoot() {
    Handle<SceneObject> best;
    int bestOrder = 0;
    if (SystemMessageUI::CurrentBox) {
        Consider(&SystemMessageUI::CurrentBox->GetSceneObject(), best, bestOrder);
    }
    if (const Handle<ModalWindow> modal = ModalWindow::Active()) {
        Consider(&modal->GetSceneObject(), best, bestOrder);
    }
    Consider(UI::ActivePopup(), best, bestOrder);
    for (const Handle<GamepadWindow>& window : GamepadWindow::Active()) {
        if (window) {
            Consider(&window->GetSceneObject(), best, bestOrder);
        }
    }
    return best;
}

bool GamepadNavigation::IsTarget(const Handle<SceneObject>& element, const Handle<SceneObject>& root) {
    if (!element || !element->IsActiveInHierarchy()) {
        return false;
    }
    // The root itself counts as inside, and an empty root sets no limit.
    if (root && element != root && !element->GetTransform().IsChildOf(root->GetTransform())) {
        return false;
    }
    if (!IsInteractableControl(*element)) {
        return false;
    }
    // A control in a list is accepted even while scrolled out of sight, because SetFocus scrolls
    // it into view. Outside a list, nothing would bring it onto the screen.
    return element->GetComponentInParent<ScrollView>() || IsOnScreen(*element);
}

std::optional<Rect> GamepadNavigation::TryGetScreenRect(const SceneObject& element) {
    if (!element.GetComponent<RectTransform>()) {
        return std::nullopt;
    }
    return CanvasSpace::ScreenRect(element);
}

// The d-pad goes before the stick, which counts only from its threshold on. The result is a unit
// step along the stronger axis: a stick at (0.6, -0.7) past the threshold gives (0, -1). Equal
// parts go to the vertical axis.
Vector2 GamepadNavigation::ReadDirection() {
    Vector2 direction = Gamepad::Dpad();
    if (IsZero(direction)) {
        direction = Gamepad::LeftStick();
        if (direction.SqrMagnitude() < StickThreshold * StickThreshold) {
            return {};
        }
    }
    if (std::abs(direction.X) > std::abs(direction.Y)) {
        return {direction.X >= 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {0.0f, direction.Y >= 0.0f ? 1.0f : -1.0f};
}

// Rates a target seen from the focus; lower is better, and -1 means that it does not lie that way.
// The direction must be a unit vector. Going right from (0, 0), a target at (100, 20) scores 100
// plus 20 times the penalty, while one at (0.5, 50) is rejected for being no more than one unit
// ahead.
float GamepadNavigation::DirectionScore(Vector2 from, Vector2 to, Vector2 direction) {
    const Vector2 offset = to - from;
    const float along = Vector2::Dot(direction, offset);
    const float sideways = std::abs(Vector2::Cross(direction, offset));
    return along <= 1.0f ? -1.0f : along + OffAxisPenalty * sideways;
}

/// Any touch of the controller turns the mode on; a press of the pointer, or a move of the mouse, turns it off.
bool GamepadNavigation::UpdateInputMode() {
    if (Gamepad::IsPresent() && IsActuated()) {
        const bool wasOff = !GamepadMode;
        GamepadMode = true;
        // True only in the frame that turns the mode on, so that EachFrame can ignore the input
        // that did it.
        return wasOff;
    }
    if (!GamepadMode) {
        return false;
    }
    // The threshold for the mouse is compared with a squared length. The controller was tested
    // first, so it wins when both are used in the same frame.
    if (Pointer::WasPressed() || Pointer::MouseDelta().SqrMagnitude() > MouseMoveThreshold) {
        GamepadMode = false;
    }
    return false;
}

bool GamepadNavigation::IsActuated() {
    const float threshold = StickThreshold * StickThreshold;
    if (Gamepad::LeftStick().SqrMagnitude() > threshold || Gamepad::RightStick().SqrMagnitude() > threshold) {
        return true;
    }
    if (!IsZero(Gamepad::Dpad())) {
        return true;
    }
    // Each of these buttons turns the mode on, though only South does anything further here.
    for (const GamepadButton button : {GamepadButton::South, GamepadButton::East, GamepadButton::North,
                                       GamepadButton::West, GamepadButton::Start, GamepadButton::Select}) {
        if (Gamepad::WasPressed(button)) {
            return true;
        }
    }
    return false;
}

// An object that has both component types is listed twice. This does not change the outcome,
// because the searches replace their best only for a strictly lower score.
void GamepadNavigation::CollectTargets(const Handle<SceneObject>& root) {
    Targets.clear();
    if (root) {
        AddObjects(Targets, root->GetComponentsInChildren<Button>());
        AddObjects(Targets, root->GetComponentsInChildren<Selectable>());
    } else {
        AddObjects(Targets, Scenes::FindComponents<Button>());
        AddObjects(Targets, Scenes::FindComponents<Selectable>());
    }
    std::erase_if(Targets, [&root](const Handle<SceneObject>& element) { return !IsTarget(element, root); });
}

/// The window's remembered control, else its marked one, else the one nearest its centre.
Handle<SceneObject> GamepadNavigation::FindFallback(const Handle<SceneObject>& root) {
    const auto remembered = LastFocusedByRoot.find(RootKey(root));
    // The remembered control is checked again, since it may have been hidden, disabled or
    // destroyed in the meantime.
    if (remembered != LastFocusedByRoot.end() && IsTarget(remembered->second, root)) {
        return remembered->second;
    }
    CollectTargets(root);
    const Vector2 centre = RootScreenCenter(root);
    Handle<SceneObject> best;
    float bestScore = 0.0f;
    for (const Handle<SceneObject>& element : Targets) {
        // The first marked control ends the search, even when a nearer one has been found already.
        // It needs no screen rectangle, unlike the others.
        if (element->GetComponent<GamepadDefaultFocus>()) {
            return element;
        }
        const std::optional<Rect> rect = TryGetScreenRect(*element);
        if (!rect) {
            continue;
        }
        const float score = (rect->Center() - centre).SqrMagnitude();
        if (!best || score < bestScore) {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

Handle<SceneObject> GamepadNavigation::FindInDirection(const Handle<SceneObject>& root, Vector2 direction) {
    // Without a measurable focus there is no point to move from, so the press picks the window's
    // fallback instead.
    const std::optional<Rect> focusedRect = Focused ? TryGetScreenRect(*Focused) : std::nullopt;
    if (!focusedRect) {
        return FindFallback(root);
    }
    CollectTargets(root);
    const Vector2 from = focusedRect->Center();
    Handle<SceneObject> best;
    float bestScore = 0.0f;
    for (const Handle<SceneObject>& element : Targets) {
        // The focused control gets no rectangle here and is thereby skipped as its own neighbour.
        const std::optional<Rect> rect = element == Focused ? std::nullopt : TryGetScreenRect(*element);
        if (!rect) {
            continue;
        }
        const float score = DirectionScore(from, rect->Center(), direction);
        if (score >= 0.0f && (!best || score < bestScore)) {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

void GamepadNavigation::SetFocus(const Handle<SceneObject>& target, const Handle<SceneObject>& root) {
    // EachFrame passes the guided control every frame. Returning early keeps it from being
    // scrolled back each time, so the right stick can still move the list.
    if (target == Focused) {
        return;
    }
    // A press under way is released without a click when the focus leaves, so the old control does
    // not stay pressed.
    if (Pressed && Pressed != target) {
        ReleasePressed(false);
    }
    Focused = target;
    if (target) {
        Remember(root, target);
        ScrollIntoView(*target);
    }
}

void GamepadNavigation::Remember(const Handle<SceneObject>& root, const Handle<SceneObject>& target) {
    // The limit starts a sweep of entries whose control is gone; it is not a cap, as entries with
    // a living control stay.
    if (LastFocusedByRoot.size() > RememberedRootsLimit) {
        std::erase_if(LastFocusedByRoot, [](const auto& entry) { return !entry.second; });
    }
    LastFocusedByRoot[RootKey(root)] = target;
}

/// A held direction repeats after a pause, then faster; with nothing that way, the list around pages instead.
void GamepadNavigation::HandleMove(const Handle<SceneObject>& root) {
    const Vector2 direction = ReadDirection();
    if (IsZero(direction)) {
        // Letting go forgets the direction, so the next push moves at once instead of waiting for
        // the repeat.
        HeldDirection = {};
        return;
    }
    const float now = Time::UnscaledNow();
    float delay = RepeatDelay;
    // A direction first seen at 10 s moves at once and sets the next move to 10 s plus
    // RepeatDelay. Frames before that return here, and from then on the moves follow at
    // RepeatRate. A changed direction skips the wait.
    if (SameDirection(direction, HeldDirection)) {
        if (now < NextRepeatTime) {
            return;
        }
        delay = RepeatRate;
    }
    HeldDirection = direction;
    NextRepeatTime = now + delay;
    if (const Handle<SceneObject> next = FindInDirection(root, direction)) {
        SetFocus(next, root);
    } else {
        ScrollPage(Focused, direction);
    }
}

void GamepadNavigation::HandleFreeScroll(const Handle<SceneObject>& root) {
    const Vector2 stick = Gamepad::RightStick();
    if (stick.SqrMagnitude() < StickThreshold * StickThreshold) {
        return;
    }
    // The list around the focus that scrolls along the stick comes first, else the first list
    // found in the window.
    Handle<ScrollView> scroll = FindScroll(Focused, stick);
    if (!scroll && root) {
        scroll = root->GetComponentInChildren<ScrollView>();
    }
    if (!scroll) {
        return;
    }
    const RectTransform& viewport = GetViewport(*scroll);
    const Vector2 size = viewport.Size();
    const float step = Time::UnscaledDelta() * FreeScrollSpeed;
    // The content moves against the stick, so the view seems to travel with it. A full push covers
    // FreeScrollSpeed viewport sizes a second, whatever the size of the list.
    MoveContent(*scroll, {-stick.X * size.X * step, -stick.Y * size.Y * step});
}

void GamepadNavigation::HandleSubmit() {
    if (Gamepad::WasPressed(GamepadButton::South) && Focused) {
        // The control is stored at the press, so that the release goes to the same one and can
        // tell whether the focus is still there.
        Pressed = Focused;
        PointerEvent event = CreatePointerEvent(Pressed);
        EventSystem::SendPointerDown(Pressed, event);
    }
    if (Gamepad::WasReleased(GamepadButton::South)) {
        // A click needs the press and the release on one control. If the focus has moved in
        // between, SetFocus has already emptied Pressed and nothing is sent.
        ReleasePressed(Pressed && Pressed == Focused);
    }
}

void GamepadNavigation::ReleasePressed(bool click) {
    // Pressed is emptied before the events go out, so a handler that leads back here finds nothing
    // to release a second time.
    const Handle<SceneObject> pressed = std::exchange(Pressed, {});
    if (!pressed) {
        return;
    }
    PointerEvent event = CreatePointerEvent(pressed);
    EventSystem::SendPointerUp(pressed, event);
    if (click) {
        EventSystem::SendPointerClick(pressed, event);
    }
}

// Runs every frame while the navigation is off, so its steps do nothing once all is cleared. The
// remembered controls are kept, and the focus can return to them.
void GamepadNavigation::Reset() {
    ReleasePressed(false);
    Focused = {};
    SetHighlightVisible(false);
}

// Describes a left click at the control's centre. Both positions are equal, so the event shows no
// drag; without a screen rectangle they are (0, 0).
PointerEvent GamepadNavigation::CreatePointerEvent(const Handle<SceneObject>& target) {
    PointerEvent event;
    event.PointerId = VirtualPointerId;
    event.Button = PointerButton::Left;
    const std::optional<Rect> rect = target ? TryGetScreenRect(*target) : std::nullopt;
    event.Position = rect ? rect->Center() : Vector2{};
    event.PressPosition = event.Position;
    event.Pressed = target;
    event.RawPressed = target;
    event.EligibleForClick = true;
    event.ClickCount = 1;
    return event;
}

void GamepadNavigation::ScrollPage(const Handle<SceneObject>& from, Vector2 direction) {
    const Handle<ScrollView> scroll = FindScroll(from, direction);
    if (!scroll) {
        return;
    }
    const RectTransform& viewport = GetViewport(*scroll);
    const float size = direction.Y != 0.0f ? viewport.Size().Y : viewport.Size().X;
    // The direction has one axis only, so the other part of the shift is zero. In a viewport 800
    // high, a step up or down shifts the content by 800 times PageShare.
    MoveContent(*scroll, {-direction.X * size * PageShare, -direction.Y * size * PageShare});
}

const RectTransform& GamepadNavigation::GetViewport(const ScrollView& scroll) {
    // A list without a viewport of its own is measured by its own rectangle.
    return scroll.Viewport ? *scroll.Viewport : scroll.GetRectTransform();
}

Vector2 GamepadNavigation::RootScreenCenter(const Handle<SceneObject>& root) {
    const std::optional<Rect> rect = root ? TryGetScreenRect(*root) : std::nullopt;
    return rect ? rect->Center() : Screen::Size() * 0.5f;
}

/// The nearest list around that scrolls along the direction.
Handle<ScrollView> GamepadNavigation::FindScroll(const Handle<SceneObject>& from, Vector2 direction) {
    Handle<engine::Transform> current = from ? from->GetTransform().Parent() : nullptr;
    while (current) {
        const Handle<ScrollView> scroll = current->GetComponentInParent<ScrollView>();
        if (!scroll) {
            return {};
        }
        const bool vertical = std::abs(direction.X) <= std::abs(direction.Y);
        if ((vertical && scroll->Vertical) || (!vertical && scroll->Horizontal)) {
            return scroll;
        }
        // The search goes on above the rejected list, so a vertical move inside a horizontal list
        // reaches the vertical list around it.
        current = scroll->GetTransform().Parent();
    }
    return {};
}

void GamepadNavigation::MoveContent(ScrollView& scroll, Vector2 delta) {
    if (!scroll.Content) {
        return;
    }
    // An axis that the list does not scroll is dropped, so a slanted stick cannot push the content
    // sideways.
    if (!scroll.Horizontal) {
        delta.X = 0.0f;
    }
    if (!scroll.Vertical) {
        delta.Y = 0.0f;
    }
    if (IsZero(delta)) {
        return;
    }
    // Scrolling still under way is stopped first, so that it does not add to this shift.
    scroll.StopMovement();
    scroll.Content->SetAnchoredPosition(scroll.Content->AnchoredPosition() + delta);
}

/// Through every list around, from the nearest out, keeping a margin to the edges.
void GamepadNavigation::ScrollIntoView(const SceneObject& target) {
    const Handle<RectTransform> rect = target.GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    Handle<engine::Transform> current = target.GetTransform().Parent();
    while (current) {
        const Handle<ScrollView> scroll = current->GetComponentInParent<ScrollView>();
        if (!scroll) {
            return;
        }
        const RectTransform& viewport = GetViewport(*scroll);
        const Rect item = CanvasSpace::BoundsIn(*rect, viewport);
        const Rect view = viewport.LocalRect();
        Vector2 move;
        if (scroll->Vertical) {
            // The margin is at most half the item. With a margin of 50 in a view from 0 to 600, an
            // item from 560 to 660 is 110 past its limit of 550, so the content moves by -110 and
            // the item ends at 550. An item too tall for both limits is aligned by its YMax edge,
            // which is tested first.
            const float margin = std::min(item.Height * 0.5f, EdgeMarginShare * view.Height);
            if (item.YMax() > view.YMax() - margin) {
                move.Y = item.YMax() - (view.YMax() - margin);
            } else if (item.Y < view.Y + margin) {
                move.Y = item.Y - (view.Y + margin);
            }
        }
        if (scroll->Horizontal) {
            const float margin = std::min(item.Width * 0.5f, EdgeMarginShare * view.Width);
            if (item.XMax() > view.XMax() - margin) {
                move.X = item.XMax() - (view.XMax() - margin);
            } else if (item.X < view.X + margin) {
                move.X = item.X - (view.X + margin);
            }
        }
        MoveContent(*scroll, {-move.X, -move.Y});
        // The next list out measures the item afresh, after the inner list has moved it.
        current = scroll->GetTransform().Parent();
    }
}

// Any overlap with the nearest list's viewport counts as visible, and lists further out are not
// checked. Without a list or a measurable viewport the control counts as visible.
bool GamepadNavigation::IsVisibleInScroll(const SceneObject& element, const Rect& rect) {
    const Handle<ScrollView> scroll = element.GetComponentInParent<ScrollView>();
    if (!scroll) {
        return true;
    }
    const SceneObject& viewport = GetViewport(*scroll).GetSceneObject();
    const std::optional<Rect> view = TryGetScreenRect(viewport);
    if (!view) {
        return true;
    }
    return rect.X < view->XMax() && rect.XMax() > view->X && rect.Y < view->YMax() && rect.YMax() > view->Y;
}

/// Pulses between 0.55 and full strength once a second.
void GamepadNavigation::UpdateHighlight() {
    const std::optional<Rect> rect = GamepadMode && Focused ? TryGetScreenRect(*Focused) : std::nullopt;
    if (!rect || !IsVisibleInScroll(*Focused, *rect)) {
        SetHighlightVisible(false);
        return;
    }
    SetHighlightVisible(true);
    RectTransform& frame = HighlightImage->GetRectTransform();
    frame.SetAnchoredPosition({rect->X - HighlightPadding, rect->Y - HighlightPadding});
    // The frame starts one padding outside the control and grows by two, which keeps the control
    // centred: with a padding of 8, a control 200 wide gets a frame 216 wide.
    frame.SetSizeDelta({rect->Width + 2.0f * HighlightPadding, rect->Height + 2.0f * HighlightPadding});
    // A triangle wave from 0 to 1 and back: at 0 s it is 0 and the alpha 0.55, at 0.25 s it is 0.5
    // and the alpha 0.775, at 0.5 s both are 1, and at 1 s it starts again.
    const float pulse = 1.0f - std::abs(std::fmod(2.0f * Time::UnscaledNow(), 2.0f) - 1.0f);
    Color color = HighlightColor;
    color.A = 0.55f + 0.45f * pulse;
    HighlightImage->SetColor(color);
}

void GamepadNavigation::SetHighlightVisible(bool visible) {
    // The state is compared first, so the calls made every frame touch the object only when
    // something changes.
    if (HighlightImage && HighlightImage->GetSceneObject().IsActiveSelf() != visible) {
        HighlightImage->GetSceneObject().SetActive(visible);
    }
}

void GamepadNavigation::WhenCreated() {
    CreateHighlight();
}

/// The frame is drawn at run time, nine-sliced, on a canvas above everything; it starts hidden.
void GamepadNavigation::CreateHighlight() {
    Highlight = Instantiate(Templates::Require("Menu/GamepadHighlight"), &GetTransform());
    // Inactive objects are searched too, so the image is found even if the template keeps it
    // switched off.
    HighlightImage = Highlight->GetComponentInChildren<Image>(Inactive::Include);
    HighlightImage->SetSprite(CreateFrameSprite());
    SetHighlightVisible(false);
}

Bitmap GamepadNavigation::CreateFramePicture() {
    Bitmap picture = Bitmap::Blank(FrameTextureSize, FrameTextureSize);
    const int last = FrameTextureSize - 1;
    for (int y = 0; y < FrameTextureSize; ++y) {
        for (int x = 0; x < FrameTextureSize; ++x) {
            // The outermost ring of pixels has distance 0, so FrameThickness rings are painted and
            // the middle stays blank.
            const int edgeDistance = std::min({x, y, last - x, last - y});
            if (edgeDistance < FrameThickness) {
                // All four channels are filled, which gives opaque white, so the colour set in
                // UpdateHighlight shows unchanged.
                std::memset(picture.At(x, y), Opaque, BytesPerPixel);
            }
        }
    }
    return picture;
}

// The atlas filters bilinearly and repeats the edge pixels outwards, so the frame's edge stays clean when stretched.
Ref<Sprite> GamepadNavigation::CreateFrameSprite() {
    const Vector4 border{FrameSliceBorder, FrameSliceBorder, FrameSliceBorder, FrameSliceBorder};
    return New<Sprite>(CreateFramePicture(), border);
}

void GamepadNavigation::EachFrame() {
    const bool justSwitchedOn = UpdateInputMode();
    if (!GamepadMode) {
        Reset();
        return;
    }
    const Handle<SceneObject> root = FindTopRoot();
    // The navigation steps back from a real battle only while no window is open; a popup over the
    // battle can still be used with the controller.
    if (!root && Battle::Active && Battle::Active->IsArenaCreated() && Battle::Active->IsRealBattle()) {
        Reset();
        return;
    }
    if (const Handle<SceneObject> guided = Guided()) {
        SetFocus(guided, root);
    } else if (!IsTarget(Focused, root)) {
        SetFocus(FindFallback(root), root);
    }
    // The input that turned the mode on only brings up the focus and is not also taken as a move
    // or a press. Without a controller the focus stays, but no input is read.
    if (!Gamepad::IsPresent() || justSwitchedOn) {
        return;
    }
    // A guided control cannot be left by a direction, while scrolling and submitting still work.
    if (!Guided()) {
        HandleMove(root);
    }
    HandleFreeScroll(root);
    HandleSubmit();
}

// The highlight is placed late, so that it follows the control after this frame's moves and
// scrolling.
void GamepadNavigation::EachLateFrame() {
    UpdateHighlight();
}

}
