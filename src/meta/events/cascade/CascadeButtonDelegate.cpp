/*
 * Feeds the menu button from the current player's cascade event, which is looked up afresh on each
 * call, so nothing is kept between calls. Without a profile or configuration the button has no
 * icon and opens no popup. Bar and text agree: a reached stage with an untaken reward takes
 * precedence over the stage in progress.
 */
#include "meta/events/cascade/CascadeButtonDelegate.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/cascade/CascadeUI.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(CascadeButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void CascadeButtonDelegate::OpenEvent() {
    const CascadeComponent* event = CascadeComponent::Current();
    if (event && event->Config()) {
        UI::ShowPopup(event->Config()->UI);
    }
}

Ref<engine::Sprite> CascadeButtonDelegate::GetIcon() {
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = event ? event->TypeConfig() : nullptr;
    return variant ? variant->Icon : nullptr;
}

float CascadeButtonDelegate::GetProgressValue() {
    const CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        return 0.0f;
    }
    // A reward that waits fills the bar.
    return event->HasNotCollectedStages() ? 1.0f : event->ActiveStageProgress();
}

std::string CascadeButtonDelegate::GetProgressText() {
    const CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        return {};
    }
    const int waiting = event->GetFirstNotCollectedStageIndex();
    const Ref<CascadeTypeConfig> variant = event->TypeConfig();
    const CascadeTypeConfig::StageData* stage = variant ? variant->StageAt(waiting) : nullptr;
    // The waiting stage is shown as filled, so one that needs 50 reads 50/50. An index of -1 means
    // nothing waits, and the text follows the current stage.
    if (waiting >= 0 && stage) {
        return engine::Format("{0}/{1}", stage->Score, stage->Score);
    }
    return event->ActiveStageProgressText();
}

}
