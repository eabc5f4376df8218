/*
 * Feeds the main screen's coin counter with the survival coins the player has not yet seen arrive.
 * The amount is read through AddAmount and cleared through MarkSeen, both on the current
 * component.
 */
#include "meta/events/survival/SurvivalMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/menu/IMainScreenResourceReceiver.h"

namespace game {

DESCRIBE(SurvivalMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int SurvivalMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Survival);
}

Ref<Sprite> SurvivalMainScreenResourcesReceiverDelegate::Icon() const {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int SurvivalMainScreenResourcesReceiverDelegate::AddAmount() const {
    SurvivalComponent* event = SurvivalComponent::Current();
    // Unseen coins are reported as 0 while the launch is inactive, though the stored count is left
    // untouched.
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void SurvivalMainScreenResourcesReceiverDelegate::MarkSeen() {
    // Without a current event there is no count to clear.
    if (SurvivalComponent* event = SurvivalComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
