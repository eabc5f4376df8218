#pragma once

#include "engine/scene/Component.h"
#include "meta/events/CalendarLaunch.h"

#include <functional>

namespace engine {
class Image;
class RectTransform;
}

namespace game {

class DisableOnGlobalTap;
class EventCalendarBarUI;
class Text;
struct EventCalendarWindow;

/// The bubble that a tapped bar opens: the launch's icon, caption, exact local start and end and description, and
/// for a running launch a button that closes the calendar and opens the event. It points at its bar from below or,
/// near the screen's bottom, from above, and a tap elsewhere hides it.
class EventCalendarTooltipUI final : public Component {
public:
    Handle<engine::RectTransform> Bubble;
    Handle<engine::RectTransform> ArrowTop;
    Handle<engine::RectTransform> ArrowBottom;
    Handle<engine::Image> Icon;
    Handle<Text> Caption;
    Handle<Text> DateStart;
    Handle<Text> DateEnd;
    Handle<Text> Description;
    Handle<SceneObject> GoButton;
    Handle<SceneObject> GoButtonLine;
    float ScreenPadding = 20.0f;
    std::function<void()> Open;
    Handle<DisableOnGlobalTap> GlobalTap;

    void SetTo(const Ref<CalendarLaunch>& launch, const EventCalendarWindow& window, const EventCalendarBarUI& bar);
    /// Puts the bubble under the bar, or above it when there is no room below.
    void PlaceAt(const EventCalendarBarUI& bar);
    /// Closes the calendar, then opens the event.
    void GoToEvent();

private:
    DESCRIBED;

    void WhenCreated() override;
};

}
