/*
 * Feeds the main screen's resource display from the money box's count of gems not yet seen. The
 * delegate holds no state: the count lives in the current player's component, so reading and
 * marking both look the profile up afresh. Without a profile the amount is 0 and marking does
 * nothing.
 */
#include "meta/moneybox/MoneyboxMainScreenResourcesReceiverDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(MoneyboxMainScreenResourcesReceiverDelegate, BasicMainScreenResourceReceiver::IDelegate) {}

int MoneyboxMainScreenResourcesReceiverDelegate::Priority() const {
    return static_cast<int>(MainScreenResourcePriority::Moneybox);
}

Ref<Sprite> MoneyboxMainScreenResourcesReceiverDelegate::Icon() const {
    return UI::Config().GemsIcon;
}

int MoneyboxMainScreenResourcesReceiverDelegate::AddAmount() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Moneybox().NotSeenGems() : 0;
}

void MoneyboxMainScreenResourcesReceiverDelegate::MarkSeen() {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->Moneybox().MarkGemsSeen();
    }
}

}
