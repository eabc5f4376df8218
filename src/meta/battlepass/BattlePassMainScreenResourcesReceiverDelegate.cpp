/*
 * Feeds the main screen's resource receiver from the unseen-points counter on the player's pass
 * component: AddAmount reads the counter and MarkSeen clears it, so the amount has to be read
 * first.
 */
#include "meta/battlepass/BattlePassMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(BattlePassMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

Ref<Sprite> BattlePassMainScreenResourcesReceiverDelegate::Icon() const {
    return UI::Config().BattlePassCoinIcon;
}

int BattlePassMainScreenResourcesReceiverDelegate::AddAmount() const {
    // Without a profile there is nothing to fly, so the amount is 0.
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Battlepass().NotSeenPoints : 0;
}

void BattlePassMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile()) {
        profile->Battlepass().NotSeenPoints = 0;
    }
}

}
