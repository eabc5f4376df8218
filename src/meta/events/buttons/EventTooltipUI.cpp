/*
 * Switches Root on with a new text and counts RemainTime down until it switches Root off again. A
 * further Show() replaces the text and restarts the full VisibleTime.
 */
#include "meta/events/buttons/EventTooltipUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EventTooltipUI, Component) {
    FIELD(Root);
    FIELD(Message);
    FIELD(VisibleTime);
}

void EventTooltipUI::WhenCreated() {
    Root->SetActive(false);
}

void EventTooltipUI::Show(const std::string& text) {
    Message->SetText(text);
    Root->SetActive(true);
    RemainTime = VisibleTime;
}

void EventTooltipUI::EachFrame() {
    if (!Root->IsActiveSelf()) {
        return;
    }
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    RemainTime -= engine::Time::UnscaledDelta();
    if (RemainTime <= 0.0f) {
        Root->SetActive(false);
    }
}

}
