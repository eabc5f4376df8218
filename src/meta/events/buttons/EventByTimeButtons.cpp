/*
 * Builds the menu's event buttons once, at the start, giving each visible event a copy of its
 * template.
 */
#include "meta/events/buttons/EventByTimeButtons.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(EventByTimeButtons, Component) {
    FIELD(Button);
    FIELD(Events);
    FIELD(Buttons).Optional();
}

void EventByTimeButtons::WhenStarted() {
    for (size_t index = 0; index < Events.size(); ++index) {
        const Ref<EventActiveByTimeButton::IDelegate>& event = Events[index];
        if (!event) {
            continue;
        }
        // Updated before the visibility check, so a launch that is due now already gets its
        // button.
        event->RefreshEvent();
        if (!event->IsButtonVisible()) {
            continue;
        }
        const Handle<EventActiveByTimeButton> button = Instantiate(TemplateAt(index), GetTransform());
        button->GetSceneObject().SetActive(true);
        button->Init(event);
    }
}

Handle<EventActiveByTimeButton> EventByTimeButtons::TemplateAt(size_t index) const {
    // With two entries in Buttons, the event at index 2 falls back to Button, as does one whose
    // entry is empty.
    if (index < Buttons.size() && Buttons[index]) {
        return Buttons[index];
    }
    return Button;
}

}
