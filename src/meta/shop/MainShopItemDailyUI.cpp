/*
 * Draws a daily shop card on top of the reward card, adding a lock and a panel for when its forced
 * ads cannot be shown. RefreshPrice sets that panel. SetLocked(false) then starts the polling,
 * which goes on only while the panel is active, so the price must be refreshed first.
 */
#include "meta/shop/MainShopItemDailyUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/ShopItemConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MainShopItemDailyUI, MainShopItemReward) {
    FIELD(Locked);
    FIELD(DisableWhenLocked).Optional();
    FIELD(DisabledPanel).Optional();
}

namespace {

constexpr const char* LockedKey = "shop_ui.item_daily_locked";
constexpr float AdsPollSeconds = 0.5f;

}

bool MainShopItemDailyUI::AdsUnavailable() const {
    return AdsForced() && !MainShopConfig::RewardedAdReady();
}

void MainShopItemDailyUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    MainShopItemReward::RefreshPrice();
    if (IsBoughtPanel && IsBoughtPanel->IsActiveSelf()) {
        // The base has just drawn the bought state; an item that can be taken for an ad now drops
        // it.
        IsBoughtPanel->SetActive(!MainShopConfig::CanBuyForAds(*Item));
    }
    SetActive(DisabledPanel, AdsUnavailable());
}

void MainShopItemDailyUI::SetLocked(bool locked) {
    SetActive(Locked, locked);
    if (locked) {
        for (const Handle<SceneObject>& target : DisableWhenLocked) {
            SetActive(target, false);
        }
        return;
    }
    UpdateAdsAvailibity();
}

void MainShopItemDailyUI::UpdateAdsAvailibity() {
    if (!DisabledPanel || !DisabledPanel->IsActiveSelf() || !Item) {
        return;
    }
    DisabledPanel->SetActive(AdsUnavailable());
    if (DisabledPanel->IsActiveSelf()) {
        CallAfter(AdsPollSeconds, &MainShopItemDailyUI::UpdateAdsAvailibity);
        return;
    }
    // The panel has just gone off, so the card is redrawn and the polling ends.
    RefreshPrice();
}

void MainShopItemDailyUI::OnTap() {
    if (Locked && Locked->IsActiveSelf()) {
        UI::ShowGlobalMessage(Localized(LockedKey));
        return;
    }
    MainShopItemUI::OnTap();
}

}
