/*
 * Feeds the main screen's coin animation from the current event: its place in the order, its icon
 * and the coins not yet seen. Each call looks the event up again, so having none is a normal case.
 */
#include "modes/tower_defence/menu/TurrholdMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int TurrholdMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Turrhold);
}

Ref<Sprite> TurrholdMainScreenResourcesReceiverDelegate::Icon() const {
    TurrholdComponent* event = TurrholdComponent::Current();
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int TurrholdMainScreenResourcesReceiverDelegate::AddAmount() const {
    TurrholdComponent* event = TurrholdComponent::Current();
    // Coins still unseen when the run is no longer active are reported as none.
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void TurrholdMainScreenResourcesReceiverDelegate::MarkSeen() {
    // Without a current event there is nothing to mark.
    if (TurrholdComponent* event = TurrholdComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
