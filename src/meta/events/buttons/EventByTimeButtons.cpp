#include "meta/events/buttons/EventByTimeButtons.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(EventByTimeButtons, Component) {
    FIELD(Button);
    FIELD(Events);
}

void EventByTimeButtons::WhenStarted() {
    for (const Ref<EventActiveByTimeButton::IDelegate>& event : Events) {
        if (!event) {
            continue;
        }
        event->RefreshEvent();
        if (!event->IsButtonVisible()) {
            continue;
        }
        const Handle<EventActiveByTimeButton> button = Instantiate(Button, GetTransform());
        button->GetSceneObject().SetActive(true);
        button->Init(event);
    }
}

}
