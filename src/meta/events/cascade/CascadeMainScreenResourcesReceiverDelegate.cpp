/*
 * Supplies the main screen with the cascade's place among the resources, its icon and the score
 * still to be shown, and passes the seen mark back to the current event.
 */
#include "meta/events/cascade/CascadeMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/menu/IMainScreenResourceReceiver.h"

namespace game {

DESCRIBE(CascadeMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int CascadeMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Cascade);
}

Ref<Sprite> CascadeMainScreenResourcesReceiverDelegate::Icon() const {
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = event ? event->TypeConfig() : nullptr;
    // Without an event, a variant or a sprite the icon is null.
    return variant ? variant->ScoreIcon : nullptr;
}

int CascadeMainScreenResourcesReceiverDelegate::AddAmount() const {
    const CascadeComponent* event = CascadeComponent::Current();
    // The activity test comes first, so a NotSeenScore left over from a finished launch counts as
    // 0.
    return event && event->IsActive() ? event->NotSeenScore : 0;
}

void CascadeMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (CascadeComponent* event = CascadeComponent::Current()) {
        event->MarkScoreSeen();
    }
}

}
