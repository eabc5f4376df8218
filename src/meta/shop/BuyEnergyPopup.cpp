/*
 * Fills each button from an energy pack and handles its taps. A tap leads to one of three ends: a
 * message with the time left until midnight when no chances remain, a rewarded ad for a free ad
 * pack, or a direct purchase. Both purchase paths meet in the static BuyPack, which needs only the
 * energy component, and are followed by a Refresh that shows the new chances.
 */
#include "meta/shop/BuyEnergyPopup.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(BuyEnergyPopup::ButtonInfo) {
    FIELD(Button);
    FIELD(EnabledSkin);
    FIELD(DisabledSkin);
    FIELD(Icon);
    FIELD(Price);
    FIELD(Chances);
    FIELD(Notification);
}

DESCRIBE(BuyEnergyPopup, Component) {
    FIELD(Buttons);
    METHOD(Close);
}

namespace {

constexpr int SecondsInDay = 86400;

Ref<IReward> EnergyOf(int amount) {
    auto energy = New<EnergyReward>();
    energy->SetAmount(amount);
    return energy;
}

}

void BuyEnergyPopup::WhenCreated() {
    Refresh();
}

int BuyEnergyPopup::SecondsToNextDay() {
    const int local = TimeComponent::TimestampWithUtcOffset();
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. A local time of -3600 gives 82800 seconds into the day and 3600 left; 90000
    // gives 3600 and 82800.
    const int intoDay = ((local % SecondsInDay) + SecondsInDay) % SecondsInDay;
    // The result runs from 1 to 86400: exactly at midnight it is a whole day, never 0.
    return SecondsInDay - intoDay;
}

void BuyEnergyPopup::Refresh() {
    if (!HasProfile() || Buttons.empty()) {
        return;
    }
    const EnergyComponent& energy = Profile().Energy();
    const int packs = energy.Config() ? static_cast<int>(energy.Config()->Packs.size()) : 0;
    // With no packs, the index below would be clamped to -1, so the buttons are left as they are.
    if (packs == 0) {
        return;
    }
    for (int index = 0; index < static_cast<int>(Buttons.size()); ++index) {
        // Buttons beyond the last pack repeat it: with 3 buttons and 2 packs, button 2 gets min(2,
        // 1) = 1.
        RefreshButton(Buttons[index], std::min(index, packs - 1));
    }
}

void BuyEnergyPopup::RefreshButton(ButtonInfo& info, int packIndex) {
    const EnergyComponent& energy = Profile().Energy();
    const EnergyConfig::Pack& pack = energy.Config()->Packs[packIndex];
    const int chances = energy.GetChancesLeft(packIndex);
    info.Price->SetText(std::to_string(pack.GemsPrice));
    info.Chances->SetText(Localized("energy_buy_chances_left", chances));
    info.Notification->SetActive(chances > 0);
    info.Icon->Init(EnergyOf(pack.Amount));
    const bool skinsDiffer = info.EnabledSkin != info.DisabledSkin;
    // With two different skins the button keeps taking taps at 0 chances, so that OnPackTap can
    // show the refill message; the skin alone marks it as spent.
    info.Button->SetInteractable(skinsDiffer || chances > 0);
    if (skinsDiffer) {
        info.Button->SetSkin(chances < 1 ? info.DisabledSkin : info.EnabledSkin);
    }
    // Refresh runs again after purchases, so the old handler must go first, or one tap would run
    // OnPackTap several times.
    info.Button->onClick().Clear();
    info.Button->onClick().Add(this,
                               [popup = Handle<BuyEnergyPopup>(this), packIndex] { popup->OnPackTap(packIndex); });
}

void BuyEnergyPopup::OnPackTap(int packIndex) {
    const EnergyComponent& energy = Profile().Energy();
    const EnergyConfig::Pack& pack = energy.Config()->Packs[packIndex];
    // The chances are read again at the tap, since a button with two skins can be tapped at 0 and
    // the drawn count may be old.
    if (energy.GetChancesLeft(packIndex) < 1) {
        const std::string left = ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(SecondsToNextDay());
        UI::ShowGlobalMessage(Localized("buy_energy_ui.refill", left));
        return;
    }
    // Both conditions are needed: a pack marked for ads that also has a gem price goes to the
    // direct purchase.
    if (pack.GemsPrice == 0 && pack.ByAds) {
        WatchAdForPack(packIndex);
        // The ad path returns without a redraw, because its own completion refreshes the popup.
        return;
    }
    BuyPack(packIndex);
    Refresh();
}

void BuyEnergyPopup::WatchAdForPack(int packIndex) {
    if (!Ads::CanShowAds(true)) {
        return;
    }
    // The ad may outlive the popup: the energy it was watched for is bought through the component all the same.
    const Handle<BuyEnergyPopup> popup = this;
    const Handle<EnergyComponent> energy = &Profile().Energy();
    Ads::OnShowAds(EnergyComponent::RestoreAdId, [popup, energy, packIndex](bool success) {
        // A failed ad buys nothing, and neither does one that ends after the energy component is
        // gone. The popup is redrawn in either case if it still exists.
        if (success && energy) {
            BuyPack(*energy, packIndex);
        }
        if (popup) {
            popup->Refresh();
        }
    });
}

void BuyEnergyPopup::BuyPack(int packIndex) {
    BuyPack(Profile().Energy(), packIndex);
}

void BuyEnergyPopup::BuyPack(EnergyComponent& energy, int packIndex) {
    const Ref<IReward> reward = energy.BuyEnergy(packIndex, false);
    // No reward means there is nothing to animate, so the fly effect is skipped.
    if (reward) {
        UI::ShowFlyEffects(std::vector<Ref<IReward>>{reward}, {}, false, true, true);
    }
}

void BuyEnergyPopup::Close() {
    Destroy(GetSceneObject());
}

}
