/*
 * Describes the fund's content and acts as the product sold for it. A purchase that was left
 * unhandled is completed here through the same PurchaseFund call as in the buy popup, so both
 * count and pay alike.
 */
#include "meta/powerfund/PowerFundConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/powerfund/PowerFundBuyUI.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(PowerFundConfig::FundTaskSettings) {
    FIELD(Power);
    FIELD(GemsReward);
    FIELD(RewardIcon).Optional();
}

DESCRIBE(PowerFundConfig::FundSettings) {
    FIELD(PriceTier);
    FIELD(ValueAmount);
    FIELD(Tasks);
}

DESCRIBE(PowerFundConfig, ConfigAssetWithInApp) {
    FIELD(UI);
    FIELD(LastFundAddPower);
    FIELD(Funds);
    FIELD(DailyGiftReward);
}

void PowerFundConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<ReceivedRewards> received = profile->PowerFund().PurchaseFund();
    // The result is null when no task was completed yet; the purchase has been counted all the
    // same.
    UI::ShowRewards(received.Get());
}

void PowerFundConfig::CheckContent() const {
    if (Funds.empty()) {
        Throw("The power fund needs at least one fund");
    }
    for (const FundSettings& fund : Funds) {
        // Zero is also the field's default, so a tier left unset is caught here.
        if (fund.PriceTier == 0) {
            Throw("Each fund of the power fund needs a price tier");
        }
    }
}

}
