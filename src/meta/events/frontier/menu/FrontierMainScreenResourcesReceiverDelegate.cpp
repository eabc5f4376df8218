/*
 * Feeds the main screen's coin display from the skills part's not seen counter. AddAmount only
 * reads that counter, so the same amount is reported until MarkSeen sets it to 0.
 */
#include "meta/events/frontier/menu/FrontierMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/menu/IMainScreenResourceReceiver.h"

namespace game {

DESCRIBE(FrontierMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int FrontierMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Frontier);
}

Ref<Sprite> FrontierMainScreenResourcesReceiverDelegate::Icon() const {
    FrontierComponent* event = FrontierComponent::Current();
    return event && event->Config() ? event->Config()->UpgradeCoinIcon : nullptr;
}

int FrontierMainScreenResourcesReceiverDelegate::AddAmount() const {
    FrontierComponent* event = FrontierComponent::Current();
    // An inactive launch hides the amount but does not clear it; MarkSeen, in contrast, clears it
    // whether or not the launch is active.
    return event && event->IsActive() ? event->Skills().NotSeenCoin() : 0;
}

void FrontierMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (FrontierComponent* event = FrontierComponent::Current()) {
        event->Skills().MarkSeen();
    }
}

}
