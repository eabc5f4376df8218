/*
 * Keeps a market's stock in step with time, draws and purchases; the saved model holds the state
 * and Products holds the live objects built from it. Loading runs InitializeProducts, which must
 * come before a redraw because the redraws write into existing Products entries by slot. A new
 * period or a paid redraw goes through RefreshProducts, which replaces the random products and the
 * discounts and clears the purchase counts. BuyProduct works on one slot and records the sale in
 * the model, where the products look up their sold count.
 */
#include "meta/shop/CommonMarketComponent.h"
#include "meta/shop/ShopRandom.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/ProbabilityByRange.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/CommonMarketProduct.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

/// The pool entries of positive weight, weighted, leaving out those already taken.
ProbabilityByRange<int32_t> PoolTable(const CommonMarketConfig& config, const std::set<int32_t>& taken) {
    ProbabilityByRange<int32_t> table;
    for (size_t index = 0; index < config.RandomProducts.size(); ++index) {
        const auto& entry = config.RandomProducts[index];
        const int32_t poolIndex = static_cast<int32_t>(index);
        // A null entry is passed over but still uses up its index, so the numbers in the table
        // stay valid positions in RandomProducts.
        if (entry && !taken.contains(poolIndex)) {
            table.Add(poolIndex, entry->Weight);
        }
    }
    return table;
}

}

// Counts whole periods since the configured start. With RefreshTime 86400 and 200000 seconds gone,
// the quotient is about 2.31 and floor gives period 2; one second before the start gives -1, where
// a plain cast would give 0.
int32_t CommonMarketComponent::DesiredNum() const {
    const CommonMarketConfig* config = MarketConfig();
    // Answering with the active number makes TryRefreshProductsByTime see no change, and the test
    // keeps a zero divisor out of the division below.
    if (!config || config->RefreshTime <= 0) {
        return ActiveNum();
    }
    const float elapsed = static_cast<float>(TimeComponent::Timestamp() - config->StartTimestamp);
    return static_cast<int32_t>(std::floor(elapsed / static_cast<float>(config->RefreshTime)));
}

// The start of the period whose products are set up, which may lag behind the clock: with
// ActiveNum 2 and RefreshTime 86400 it lies 172800 seconds after the configured start.
int32_t CommonMarketComponent::StartTimestamp() const {
    const CommonMarketConfig* config = MarketConfig();
    return config ? config->StartTimestamp + config->RefreshTime * ActiveNum() : 0;
}

int32_t CommonMarketComponent::EndTimestamp() const {
    const CommonMarketConfig* config = MarketConfig();
    return StartTimestamp() + (config ? config->RefreshTime : 0);
}

// Stays at 0 from the end of the active period until a refresh moves ActiveNum on.
int32_t CommonMarketComponent::RemainTime() const {
    return std::max(0, EndTimestamp() - TimeComponent::Timestamp());
}

// Empty slots are left out too, so a position in the result need not be the slot number; the
// product's Index is.
std::vector<Ref<CommonMarketProduct>> CommonMarketComponent::GetProducts() const {
    std::vector<Ref<CommonMarketProduct>> shown;
    for (const Ref<CommonMarketProduct>& product : Products) {
        if (product && QuestConditionChecker::IsMetSafe(product->Info->ShowCondition.Get())) {
            shown.push_back(product);
        }
    }
    return shown;
}

int32_t CommonMarketComponent::GetSoldCount(int32_t slot) const {
    const auto& sold = MarketModel().SoldCount;
    const auto found = sold.find(slot);
    return found == sold.end() ? 0 : found->second;
}

Ref<IPrice> CommonMarketComponent::GetRefreshPrice() const {
    const CommonMarketConfig* config = MarketConfig();
    return config ? config->RefreshPrice : nullptr;
}

// Checks, payment, count and reward run in this order: a refusal returns null before anything is
// counted, and the purchase is counted only once Consume has succeeded.
Ref<ReceivedRewards> CommonMarketComponent::BuyProduct(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(Products.size()) || !Products[slot]) {
        return nullptr;
    }
    const Ref<CommonMarketProduct> product = Products[slot];
    if (product->IsSoldOut() || !product->IsUnlocked() || !product->Price) {
        return nullptr;
    }
    // Only a product with its own message is tested here; with an empty message the shortage is
    // left to Consume.
    if (!product->Info->NotEnoughPriceMessage.empty() && !product->Price->CanBuy()) {
        UI::ShowGlobalMessage(Localized(product->Info->NotEnoughPriceMessage));
        return nullptr;
    }
    if (!product->Price->Consume(AnalyticsSource())) {
        return nullptr;
    }
    // The map creates a missing entry at 0, so the first sale of a slot gives 1.
    MarketModel().SoldCount[slot] += 1;
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(product->Reward, AnalyticsSource());
    const RewardList list = received ? received->GetList() : RewardList();
    // The event names the first reward received, so an empty list ends here without an event; the
    // sale stays counted.
    if (list.empty()) {
        return received;
    }
    const int32_t price = product->PriceWithAmount ? product->PriceWithAmount->Amount() : 0;
    Analytics::SendEvent(
        AnalyticsSource() + "Purchase",
        engine::Json::MakeObject(
            {{"idPurchase", list.front()->Id()}, {"Price", price}, {"Sale", product->GetDiscountAmount()}}));
    return received;
}

// A refused payment leaves the products, the purchase counts and the discounts as they are.
void CommonMarketComponent::RefreshProductsPaid() {
    const Ref<IPrice> price = GetRefreshPrice();
    if (price && !price->Consume(AnalyticsSource() + "PaidRefresh")) {
        return;
    }
    Analytics::SendEvent("MarketUpdate", engine::Json::MakeObject({{"idShop", AnalyticsSource()}}));
    RefreshProducts();
}

void CommonMarketComponent::TryRefreshProductsByTime() {
    // Tests for inequality, so a clock set back into an earlier period also causes a redraw, and
    // several missed periods lead to a single one.
    if (ActiveNum() != DesiredNum()) {
        RefreshProducts();
    }
}

// New random products start without a discount, so the discounts have to be drawn after them. When
// ActiveNum is already current, as in a paid redraw during a running period, it keeps its value
// and the end time does not move.
void CommonMarketComponent::RefreshProducts() {
    MarketModel().ActiveNum = DesiredNum();
    MarketModel().SoldCount.clear();
    RedrawRandomProducts();
    RedrawDiscounts();
}

std::vector<int32_t> CommonMarketComponent::RandomSlots() const {
    std::vector<int32_t> slots;
    const CommonMarketConfig* config = MarketConfig();
    if (!config) {
        return slots;
    }
    for (size_t index = 0; index < config->Products.size(); ++index) {
        if (config->Products[index].IsRandom) {
            slots.push_back(static_cast<int32_t>(index));
        }
    }
    return slots;
}

// Needs a configuration and a slot within its Products, since neither is checked here. A random
// slot gives null when it has no draw or its draw points outside the pool.
Ref<CommonMarketProductInfo> CommonMarketComponent::InfoOfSlot(int32_t slot) const {
    const CommonMarketConfig& config = *MarketConfig();
    const CommonMarketProductSlot& entry = config.Products[slot];
    if (!entry.IsRandom) {
        return entry.Specific;
    }
    const auto& drawn = MarketModel().RandomProducts;
    const auto found = drawn.find(slot);
    if (found == drawn.end() || found->second < 0 ||
        found->second >= static_cast<int32_t>(config.RandomProducts.size())) {
        return nullptr;
    }
    return config.RandomProducts[found->second];
}

void CommonMarketComponent::InitializeProducts() {
    Products.clear();
    const CommonMarketConfig* config = MarketConfig();
    if (!config) {
        return;
    }
    // Has to run before the loop, since InfoOfSlot reads the draws that this call brings up to
    // date.
    InitializeRandomProducts();
    const auto& discounts = MarketModel().Discounts;
    for (size_t index = 0; index < config->Products.size(); ++index) {
        const int32_t slot = static_cast<int32_t>(index);
        const Ref<CommonMarketProductInfo> info = InfoOfSlot(slot);
        Ref<CommonMarketProduct> product = info ? CreateNewProduct(slot, info) : nullptr;
        const auto discount = discounts.find(slot);
        if (product && discount != discounts.end()) {
            product->SetDiscountAmount(discount->second);
        }
        // An empty slot is pushed as null, which keeps the position in Products equal to the slot
        // number.
        Products.push_back(std::move(product));
    }
}

// Fits the saved draws to the current configuration and keeps those that still hold. With random
// slots 1 and 3, a pool of 4 and saved draws 1 -> 2 and 3 -> 7, slot 1 keeps entry 2, while 7 is
// out of range and slot 3 draws again from what is left of entries 0, 1 and 3.
void CommonMarketComponent::InitializeRandomProducts() {
    const CommonMarketConfig& config = *MarketConfig();
    const std::vector<int32_t> slots = RandomSlots();
    auto& drawn = MarketModel().RandomProducts;
    std::erase_if(drawn, [&slots](const auto& entry) {
        return std::find(slots.begin(), slots.end(), entry.first) == slots.end();
    });
    std::set<int32_t> taken;
    std::vector<int32_t> missing;
    for (int32_t slot : slots) {
        const auto found = drawn.find(slot);
        const bool kept = found != drawn.end() && found->second >= 0 &&
                          found->second < static_cast<int32_t>(config.RandomProducts.size());
        if (kept) {
            taken.insert(found->second);
        } else {
            missing.push_back(slot);
        }
    }
    ProbabilityByRange<int32_t> table = PoolTable(config, taken);
    for (int32_t slot : missing) {
        if (table.Count() == 0) {
            // Removes an out-of-range index as well, so InfoOfSlot gives null and the slot stays
            // empty.
            drawn.erase(slot);
            continue;
        }
        drawn[slot] = table.GetAndRemove(ShopRandom::Source());
    }
}

// Replaces products in place, so Products must already have an entry for each random slot. A drawn
// entry leaves the table, which keeps two slots from getting the same one.
void CommonMarketComponent::RedrawRandomProducts() {
    const CommonMarketConfig* config = MarketConfig();
    if (!config) {
        return;
    }
    auto& drawn = MarketModel().RandomProducts;
    drawn.clear();
    ProbabilityByRange<int32_t> table = PoolTable(*config, {});
    for (int32_t slot : RandomSlots()) {
        if (table.Count() == 0) {
            Products[slot] = nullptr;
            continue;
        }
        const int32_t poolIndex = table.GetAndRemove(ShopRandom::Source());
        drawn[slot] = poolIndex;
        Products[slot] = CreateNewProduct(slot, config->RandomProducts[poolIndex]);
    }
}

void CommonMarketComponent::RedrawDiscounts() {
    const CommonMarketConfig* config = MarketConfig();
    if (!config) {
        return;
    }
    MarketModel().Discounts.clear();
    std::vector<Ref<CommonMarketProduct>> candidates;
    for (const Ref<CommonMarketProduct>& product : Products) {
        if (!product) {
            continue;
        }
        // Going back to 0 also restores the full amount, so a product that is not picked below
        // loses its previous discount.
        product->SetDiscountAmount(0);
        if (product->CanApplyDiscount() && product->IsUnlocked()) {
            candidates.push_back(product);
        }
    }
    const int drawnCount = ShopRandom::Source()->NextInt(config->DiscountsCount.Min, config->DiscountsCount.Max + 1);
    // With 3 drawn and only 2 candidates, 2 products get a discount.
    const int count = std::min(drawnCount, static_cast<int>(candidates.size()));
    if (count < 1) {
        return;
    }
    ProbabilityByRange<int32_t> table;
    for (const CommonMarketConfig::DiscountWithWeight& entry : config->Discounts) {
        table.Add(entry.Discount, static_cast<float>(entry.Weight));
    }
    if (table.Count() == 0) {
        return;
    }
    // Taking the first products of a shuffled list gives a product at most one discount. Get,
    // unlike GetAndRemove, leaves the percent in the table, so several products can share it.
    CollectionExtensions::Shuffle(candidates, ShopRandom::Source());
    for (int index = 0; index < count; ++index) {
        const int32_t discount = table.Get(ShopRandom::Source());
        // Kept in the model as well, so InitializeProducts can set the same discount again after a
        // load.
        MarketModel().Discounts[candidates[index]->Index] = discount;
        candidates[index]->SetDiscountAmount(discount);
    }
}

}
