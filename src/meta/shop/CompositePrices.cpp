/*
 * Lets a composite price stand in for one of several others: ChoosingPrice forwards its calls to
 * whatever Chosen() returns, and the subclasses decide the choice. As nothing is cached, a change
 * in funds or conditions between two calls can switch the price.
 */
#include "meta/shop/CompositePrices.h"

#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

DESCRIBE(FallbackPrice, IPrice, IShopItemPrice) {
    FIELD(Price);
    FIELD(Fallback);
}

DESCRIBE(ConditionPrice::ConditionWithPrice) {
    FIELD(Condition).Optional();
    FIELD(Price);
}

DESCRIBE(ConditionPrice, IPrice, IShopItemPrice) {
    FIELD(Prices);
    FIELD(DefaultPrice);
}

Ref<Sprite> ChoosingPrice::Icon() const {
    return Chosen().Icon();
}

std::string ChoosingPrice::AmountText() const {
    return Chosen().AmountText();
}

std::string ChoosingPrice::AmountUI() const {
    return Chosen().AmountText();
}

bool ChoosingPrice::ShowNotification() const {
    return Chosen().CanShowNotification();
}

bool ChoosingPrice::CanShowNotification() const {
    return Chosen().CanShowNotification();
}

bool ChoosingPrice::ShowAdsNotification() const {
    return Chosen().ShowAdsNotification();
}

// This overload comes from IPrice, while Chosen() gives an IShopItemPrice; a chosen price that is
// not also an IPrice returns false and consumes nothing.
bool ChoosingPrice::Consume(const std::string& source) {
    auto* chosen = dynamic_cast<IPrice*>(&Chosen());
    return chosen && chosen->Consume(source);
}

void ChoosingPrice::Consume(const std::string& source, Completion completion) {
    Chosen().Consume(source, std::move(completion));
}

game::PriceConsumeType ChoosingPrice::PriceConsumeType() const {
    return Chosen().PriceConsumeType();
}

bool FallbackPrice::CanBuy() const {
    return Price->CanBuy() || Fallback->CanBuy();
}

// When neither can be bought, Fallback is the one shown and asked to consume.
IShopItemPrice& FallbackPrice::Chosen() const {
    return Price->CanBuy() ? *Price : *Fallback;
}

bool ConditionPrice::CanBuy() const {
    return Chosen().CanBuy();
}

bool ConditionPrice::IsFree() const {
    return Chosen().IsFree();
}

// Order decides: an entry whose condition is met hides those after it, even if its price cannot be
// bought.
IShopItemPrice& ConditionPrice::Chosen() const {
    for (const ConditionWithPrice& entry : Prices) {
        if (QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return *entry.Price;
        }
    }
    return *DefaultPrice;
}

}
