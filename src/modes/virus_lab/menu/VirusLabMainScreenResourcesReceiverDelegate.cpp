/*
 * Feeds the main screen's coin display from the current lab component: the icon comes from the
 * run's config, the amount from the coins not yet seen, and MarkSeen passes the news back to the
 * component.
 */
#include "modes/virus_lab/menu/VirusLabMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int VirusLabMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::VirusLab);
}

// Needs a config but no active run, so there can be an icon while AddAmount gives 0.
Ref<Sprite> VirusLabMainScreenResourcesReceiverDelegate::Icon() const {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int VirusLabMainScreenResourcesReceiverDelegate::AddAmount() const {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void VirusLabMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (VirusLabComponent* event = VirusLabComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
