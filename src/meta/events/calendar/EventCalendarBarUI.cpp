/*
 * Lays one launch out as a bar whose anchors are fractions of the calendar's width, then colours
 * and labels it. SetTo() also keeps the launch, a copy of the window and the tooltip, which a
 * later tap passes on together with the bar itself. It relies on the launch's columns having been
 * snapped to days beforehand.
 */
#include "meta/events/calendar/EventCalendarBarUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "meta/events/calendar/EventCalendarTooltipUI.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(EventCalendarBarUI, Component) {
    FIELD(Rect);
    FIELD(Background);
    FIELD(Icon);
    FIELD(Caption);
    FIELD(ShowTooltip);
    FIELD(Inset);
    FIELD(Height);
    FIELD(MinDaysForCaption);
}

void EventCalendarBarUI::WhenCreated() {
    ShowTooltip->onClick().Add(this, &EventCalendarBarUI::OnTap);
}

void EventCalendarBarUI::SetTo(const Ref<CalendarLaunch>& launch, const EventCalendarWindow& window,
                               const EventCalendarGroupsConfig::GroupInfo* group,
                               Handle<EventCalendarTooltipUI> tooltip) {
    _launch = launch;
    _window = window;
    _tooltip = tooltip;
    // ToNormalized() clamps to 0..1, so a launch that reaches past the week ends at its edge. The
    // negative width below then takes Inset off both sides: 2 gives a bar 4 units narrower than
    // its days.
    Rect->SetAnchors({window.ToNormalized(launch->ColumnStart), 0.5f}, {window.ToNormalized(launch->ColumnEnd), 0.5f});
    Rect->SetSizeDelta({-2.0f * Inset, Height});
    Rect->SetAnchoredPosition({0.0f, 0.0f});
    // Without a group entry the background keeps the colour it already has.
    if (group) {
        Background->SetColor(group->ColorForNum(launch->Num));
    }
    Icon->SetSprite(launch->Icon);
    Caption->SetText(launch->Caption);
    // The days the bar covers on screen: a launch that runs on past either edge of the week is cut there.
    const std::int32_t shownStart = std::max(launch->ColumnStart, window.From);
    const std::int32_t shownEnd = std::min(launch->ColumnEnd, window.To);
    // With a minimum of 2 the caption needs 172800 shown seconds, so a five-day launch with one
    // day in view shows just its icon.
    const bool wide = shownEnd - shownStart >= MinDaysForCaption * 86400;
    Caption->GetSceneObject().SetActive(wide);
}

void EventCalendarBarUI::OnTap() {
    if (_tooltip && _launch) {
        _tooltip->SetTo(_launch, _window, *this);
    }
}

}
