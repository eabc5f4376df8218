/*
 * Shows the first-purchase gift and keeps its state current. Init fills the rewards, binds the
 * claim button and starts a repeating Refresh, which reads the status and the remaining time from
 * the purchases and shows or hides the parts to match. OnClaim collects the gift and hides the
 * block.
 */
#include "meta/shop/FirstPurchaseShopCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/FirstPurchaseConfig.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchasesConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/CategoryType.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FirstPurchaseShopCategoryUI, MainShopCategoryUI) {
    FIELD(Rewards);
    FIELD(TimerText);
    FIELD(ClaimButton);
    FIELD(Notification);
    FIELD(NoClaimPanel);
    METHOD(OnGoToShop);
    METHOD(OnClaim);
}

using Status = PurchaseComponent::FirstPurchaseStatus;

std::vector<Handle<MainShopItemUI>> FirstPurchaseShopCategoryUI::Init(MainShopConfig::ICategory&) {
    const PurchasesConfig* config = Profile().Purchases().Config().Get();
    if (config && config->FirstPurchase) {
        Rewards->Init(config->FirstPurchase->Rewards, true);
    }
    // Clearing first keeps a second Init from binding OnClaim twice, which would claim twice on
    // one press.
    ClaimButton->onClick().Clear();
    ClaimButton->onClick().Add(this, &FirstPurchaseShopCategoryUI::OnClaim);
    Refresh();
    // Drops the repeating call of an earlier Init, so that refreshes do not pile up.
    CancelCall(&FirstPurchaseShopCategoryUI::Refresh);
    CallRepeating(1.0f, 1.0f, &FirstPurchaseShopCategoryUI::Refresh);
    // This block creates no shop item widgets, so the list is empty.
    return {};
}

void FirstPurchaseShopCategoryUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const PurchaseComponent& purchases = Profile().Purchases();
    const Status status = purchases.FirstPurchase();
    if (status != Status::Activated && status != Status::Available) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Switches the block back on, as an earlier Refresh may have hidden it.
    GetSceneObject().SetActive(true);
    // Available shows the button and the notification; Activated shows the no-claim panel in their
    // place.
    ClaimButton->GetSceneObject().SetActive(status == Status::Available);
    Notification->SetActive(status == Status::Available);
    NoClaimPanel->SetActive(status == Status::Activated);
    const int32_t remain = purchases.FirstPurchaseRemainTime();
    // The block also disappears once less than one second is left, whatever the status.
    if (remain < 1) {
        GetSceneObject().SetActive(false);
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void FirstPurchaseShopCategoryUI::OnGoToShop() {
    UI::OpenMainShop(CategoryType::Gems);
}

void FirstPurchaseShopCategoryUI::OnClaim() {
    const Ref<ReceivedRewards> received = Profile().Purchases().ClaimFirstPurchaseReward();
    UI::ShowRewards(received.Get());
    GetSceneObject().SetActive(false);
}

}
