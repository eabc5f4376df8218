#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

#include <vector>

namespace game {

/// The row of timed-event buttons in the main menu. When it starts it makes one button for each event whose button
/// is visible, in the order of its list; an event that starts later gets its button when the menu is built again.
class EventByTimeButtons final : public BehaviourWithPlayerProfile {
public:
    Handle<EventActiveByTimeButton> Button;  ///< The button's template.
    std::vector<Ref<EventActiveByTimeButton::IDelegate>> Events;
    /// An event's own button template, by the event's place in Events; a missing or empty entry takes Button.
    std::vector<Handle<EventActiveByTimeButton>> Buttons;

private:
    void WhenStarted() override;
    Handle<EventActiveByTimeButton> TemplateAt(size_t index) const;
};

}
