/*
 * Shows the current box and sells it. Amounts, price, discount and panels are filled once on
 * creation; after that the timer alone is redrawn each second. A purchase closes the popup first,
 * and its callback empties the box through the profile.
 */
#include "meta/moneybox/MoneyBoxUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(MoneyBoxUI, Component) {
    FIELD(Slider);
    FIELD(CollectedGems);
    FIELD(StartGems);
    FIELD(MaxGems);
    FIELD(FullGems).Optional();
    FIELD(Prices);
    FIELD(Timer);
    FIELD(Sale);
    FIELD(BuyButton);
    FIELD(LockedButton);
    FIELD(NotFullPanel);
    FIELD(FullPanel);
    METHOD(OnPurchase);
    METHOD(OnLocked);
}

void MoneyBoxUI::Open() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Moneybox().Config()) {
        return;
    }
    const MoneyBoxConfig& config = *profile->Moneybox().Config();
    // A config without a Feature opens with no gate.
    if (config.Feature && !config.Feature->IsUnlocked()) {
        UI::ShowGlobalMessage(config.Feature->LockedDescription());
        return;
    }
    UI::ShowPopup(config.UI);
}

void MoneyBoxUI::WhenCreated() {
    CallRepeating(1.0f, 1.0f, &MoneyBoxUI::UpdateTimer);
    if (!HasProfile()) {
        return;
    }
    const MoneyboxComponent& box = Profile().Moneybox();
    const MoneyBoxConfig::Level* level = box.GetMoneyBoxLevel();
    // Without a level there are no amounts to show, so the widgets keep the state the layout gave
    // them.
    if (!level) {
        return;
    }
    const std::string price = Purchaser::GetPrice(level->PurchaseTier);
    for (const Handle<Text>& text : Prices) {
        text->SetText(price);
    }
    StartGems->SetText(std::to_string(level->GemsStart));
    MaxGems->SetText(std::to_string(level->Gems));
    if (FullGems) {
        FullGems->SetText(std::to_string(level->Gems));
    }
    CollectedGems->SetText(std::to_string(box.Collected()));
    // The bar begins at the starting gems, not at zero: with a range of 100 to 500, 300 gems fill
    // half of it.
    Slider->SetMinValue(static_cast<float>(level->GemsStart));
    Slider->SetMaxValue(static_cast<float>(level->Gems));
    Slider->SetValueWithoutNotify(static_cast<float>(box.Collected()));
    // Selling and being full are separate thresholds. If the box unlocks at 300 and caps at 500,
    // 350 gems show both the buy button and NotFullPanel.
    const bool sellable = box.Collected() >= level->GemsForUnlockPurchase;
    BuyButton->GetSceneObject().SetActive(sellable);
    LockedButton->GetSceneObject().SetActive(!sellable);
    Sale->SetText(Localized("common.sale_value_percent", box.GetDiscountPercent()));
    const bool full = box.Collected() >= level->Gems;
    NotFullPanel->SetActive(!full);
    FullPanel->SetActive(full);
    UpdateTimer();
}

// Runs however the popup goes away, a purchase included.
void MoneyBoxUI::WhenDestroyed() {
    if (HasProfile()) {
        Profile().Moneybox().MarkGemsSeen();
    }
}

void MoneyBoxUI::UpdateTimer() {
    if (HasProfile()) {
        // The remaining time turns negative if the box expires while the popup is open; the text
        // then stays at zero.
        const int32_t remain = std::max(Profile().Moneybox().GetMoneyBoxRemainTime(), 0);
        Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
}

void MoneyBoxUI::OnLocked() {
    UI::ShowGlobalMessage(Localized("money_box_ui.purchase_info"));
}

// The popup goes first: the purchase completes through the profile, whatever became of the view.
void MoneyBoxUI::OnPurchase() {
    if (!HasProfile()) {
        return;
    }
    const MoneyBoxConfig::Level* level = Profile().Moneybox().GetMoneyBoxLevel();
    const Ref<MoneyBoxConfig> config = Profile().Moneybox().Config();
    if (!level || !config) {
        return;
    }
    // The tier and the profile are copied out before the popup is destroyed, so the purchase needs
    // none of its members.
    const int32_t tier = level->PurchaseTier;
    const Ref<PlayerProfile> profile = &Profile();
    Destroy(GetSceneObject());
    // The callback captures the profile and not the popup, which may be gone by then. The gems
    // granted are those in the box when the callback runs, and an empty purchase leaves the box
    // untouched.
    Purchaser::Buy(config, {}, tier, [profile](const Ref<Purchaser::Purchase>& purchase) {
        if (purchase) {
            UI::ShowRewards(profile->Moneybox().BuyMoneyBox());
        }
        return true;
    });
}

}
