/*
 * Feeds the main screen's coin counter from the current ArcherComponent: the icon, the coins not
 * yet seen and the mark that they were seen. Each call looks the component up again, and without
 * one there is no icon and nothing to add.
 */
#include "meta/events/archer/ArcherMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ArcherMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int ArcherMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Archer);
}

Ref<Sprite> ArcherMainScreenResourcesReceiverDelegate::Icon() const {
    ArcherComponent* event = ArcherComponent::Current();
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int ArcherMainScreenResourcesReceiverDelegate::AddAmount() const {
    ArcherComponent* event = ArcherComponent::Current();
    // An inactive event reports 0 even if NotSeenCoins still holds a number.
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void ArcherMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (ArcherComponent* event = ArcherComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
