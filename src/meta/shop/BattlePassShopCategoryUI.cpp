/*
 * Draws the season pass's block in the shop and opens its purchase popup. Refresh updates the
 * prices and then sets the block's visibility from the passes owned; the popup gets a callback to
 * the same Refresh, so a change of ownership shows here. Without a profile, neither refreshing nor
 * buying does anything.
 */
#include "meta/shop/BattlePassShopCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlepassBuyUI.h"
#include "meta/battlepass/IBattlePassConfig.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(BattlePassShopCategoryUI, MainShopCategoryUI) {
    FIELD(BattlepassBuyUI);
    FIELD(Price);
    FIELD(PriceSale);
    FIELD(SalePanel);
    FIELD(Notification).Optional();
    METHOD(OnBuy);
}

namespace {

constexpr const char* BuySource = "Shop";

/// The store's price of the pass's premium track, with or without the sale.
std::string PremiumPrice(const IBattlePassConfig& config, bool withSale) {
    // A configuration without a premium purchase gives an empty price text.
    const PurchasePassConfig* purchase = config.GetPurchaseConfig(BattlePassRewardType::Premium, withSale);
    return purchase ? Purchaser::GetPrice(purchase->Tier) : std::string();
}

}

// The block has no item cards of its own, so the list is empty and the category is not read.
std::vector<Handle<MainShopItemUI>> BattlePassShopCategoryUI::Init(MainShopConfig::ICategory&) {
    if (Notification) {
        Notification->SetActive(true);
    }
    return {};
}

void BattlePassShopCategoryUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    RefreshPrices();
    const BattlePassComponent& pass = Profile().Battlepass();
    // Owning either pass hides the block. The flag is set both ways, so a later Refresh brings the
    // block back once neither is owned.
    GetSceneObject().SetActive(!pass.HasPass() && !pass.HasPass2());
}

// Asking for the sale may open it.
void BattlePassShopCategoryUI::RefreshPrices() {
    BattlePassComponent& pass = Profile().Battlepass();
    const IBattlePassConfig& config = pass.Config();
    Price->SetText(PremiumPrice(config, false));
    // The answer is kept in a local, so the panel and the sale price follow the same state.
    // Without a sale, PriceSale keeps its former text.
    const bool sale = pass.HasSale();
    SalePanel->SetActive(sale);
    if (sale) {
        PriceSale->SetText(PremiumPrice(config, true));
    }
}

void BattlePassShopCategoryUI::OnBuy() {
    if (!HasProfile()) {
        return;
    }
    const Handle<game::BattlepassBuyUI> popup = UI::ShowPopup(BattlepassBuyUI);
    if (!popup) {
        return;
    }
    // The popup may outlive this block, so its callback goes through a handle and does nothing
    // once the block is gone.
    const Handle<BattlePassShopCategoryUI> block(this);
    popup->Init(
        &Profile().Battlepass(), BattlePassRewardType::Premium,
        [block] {
            if (block) {
                block->Refresh();
            }
        },
        BuySource);
}

}
