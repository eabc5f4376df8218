/*
 * Answers the main screen's questions about idle-miner coins from the current player's event,
 * looked up anew on each call. With no event there is no icon, the amount is 0 and marking does
 * nothing.
 */
#include "modes/mining/idle_miner/menu/IdleMinerMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/IMainScreenResourceReceiver.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

DESCRIBE(IdleMinerMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int IdleMinerMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::IdleMiner);
}

Ref<Sprite> IdleMinerMainScreenResourcesReceiverDelegate::Icon() const {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    return event && event->Config() ? event->Config()->CoinsIcon : nullptr;
}

int IdleMinerMainScreenResourcesReceiverDelegate::AddAmount() const {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    // The count itself is not changed here, so an inactive launch hides the unseen coins without
    // marking them seen.
    return event && event->IsActive() ? event->NotSeenCoins : 0;
}

void IdleMinerMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (IdleMinerComponent* event = IdleMinerComponent::Current()) {
        event->MarkCoinsSeen();
    }
}

}
