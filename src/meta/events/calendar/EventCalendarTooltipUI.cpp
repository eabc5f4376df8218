/*
 * Fills one shared bubble with the tapped launch and places it next to the bar. SetTo() copies the
 * texts and the launch's Open action, shows the object and then calls PlaceAt(), which measures
 * the bubble to pick a side and keep it within its parent. GoToEvent() later runs the copied
 * action after closing the surrounding window.
 */
#include "meta/events/calendar/EventCalendarTooltipUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "meta/events/calendar/EventCalendarBarUI.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/scene/DisableOnGlobalTap.h"

#include <algorithm>
#include <array>

namespace game {

DESCRIBE(EventCalendarTooltipUI, Component) {
    FIELD(Bubble);
    FIELD(ArrowTop);
    FIELD(ArrowBottom);
    FIELD(Icon);
    FIELD(Caption);
    FIELD(DateStart);
    FIELD(DateEnd);
    FIELD(Description);
    FIELD(GoButton);
    FIELD(GoButtonLine);
    FIELD(ScreenPadding);
    FIELD(GlobalTap);
    METHOD(GoToEvent);
}

namespace {

constexpr const char* DatePattern = "dd.MM.yyyy HH:mm";

}

void EventCalendarTooltipUI::WhenCreated() {
    GetSceneObject().SetActive(false);
}

void EventCalendarTooltipUI::SetTo(const Ref<CalendarLaunch>& launch, const EventCalendarWindow& window,
                                   const EventCalendarBarUI& bar) {
    Icon->SetSprite(launch->Icon);
    Caption->SetText(launch->Caption);
    Description->SetText(launch->Tooltip);
    DateStart->SetText(window.ToColumnDate(launch->Start).ToString(DatePattern, engine::Culture::Invariant));
    DateEnd->SetText(window.ToColumnDate(launch->End).ToString(DatePattern, engine::Culture::Invariant));
    Open = launch->Open;
    // A launch without an Open action has nowhere to go, so the button's line is hidden.
    GoButtonLine->SetActive(static_cast<bool>(Open));
    GetSceneObject().SetActive(true);
    GlobalTap->ReArm();
    PlaceAt(bar);
}

void EventCalendarTooltipUI::PlaceAt(const EventCalendarBarUI& bar) {
    // The new texts may have changed the bubble's size, which is read below, so the layout has to
    // be brought up to date first.
    engine::Layout::Rebuild(Bubble->GetSceneObject());
    const engine::RectTransform& parent = GetSceneObject().GetRectTransform();
    const std::array<Vector3, 4> corners = bar.GetSceneObject().GetRectTransform().WorldCorners();
    const Vector3 bottomCentre = parent.InverseTransformPoint((corners[0] + corners[3]) * 0.5f);
    const Vector3 topCentre = parent.InverseTransformPoint((corners[1] + corners[2]) * 0.5f);
    const Rect parentRect = parent.LocalRect();
    const float arrow = ArrowTop->Size().Y;
    const float bubble = Bubble->Size().Y;
    // Example: with the parent's lower edge at -500, an arrow of 20, a bubble of 200 and padding
    // of 20, a bar bottom at -200 needs room down to -440 and fits below; one at -300 would need
    // -540, so the bubble goes above.
    const bool below = parentRect.Y < bottomCentre.Y - arrow - bubble - ScreenPadding;
    // How far the bubble's centre may move sideways: parent 1000, bubble 400 and padding 20 give
    // 280. The floor of zero keeps the clamp's bounds in order when the bubble is wider than its
    // parent.
    const float limit = std::max(0.0f, (parentRect.Width - Bubble->Size().X) / 2.0f - ScreenPadding);
    const float centreX = parentRect.Center().X;
    const float x = std::clamp(bottomCentre.X, centreX - limit, centreX + limit);
    // The pivot is the edge facing the bar, so the bubble extends away from it.
    const Vector2 pivot = below ? Vector2{0.5f, 1.0f} : Vector2{0.5f, 0.0f};
    Bubble->SetPivot(pivot);
    Bubble->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const float y = below ? bottomCentre.Y - arrow : topCentre.Y + arrow;
    Bubble->SetAnchoredPosition({x - centreX, y - parentRect.Center().Y});
    ArrowTop->GetSceneObject().SetActive(below);
    ArrowBottom->GetSceneObject().SetActive(!below);
    engine::RectTransform& shown = below ? *ArrowTop : *ArrowBottom;
    const Vector2 arrowPosition = shown.AnchoredPosition();
    // Gives the arrow the shift that the clamp took from the bubble, so it still points at the
    // bar: a bar at 450 with a limit of 280 moves it by 170.
    shown.SetAnchoredPosition({bottomCentre.X - x, arrowPosition.Y});
}

void EventCalendarTooltipUI::GoToEvent() {
    // Copied first, because closing the window may destroy this tooltip and its Open with it.
    const std::function<void()> open = Open;
    if (const Handle<ModalWindow> window = GetSceneObject().GetComponentInParent<ModalWindow>()) {
        window->Close();
    }
    if (open) {
        open();
    }
}

}
