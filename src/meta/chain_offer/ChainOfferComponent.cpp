/*
 * Runs a timed chain of links whose place is saved in the Model. Update starts a chain through
 * Activate, which picks the variant by a counter and the chain by its condition. OnCollect takes
 * the payment for the open link and then calls CompletePurchase, which moves to the next link and
 * grants the rewards. The other methods derive their answers from the Model and the config at each
 * call, so nothing has to be kept in step.
 */
#include "meta/chain_offer/ChainOfferComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/ShopItemConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(ChainOfferComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Element);
    FIELD(Segment);
    FIELD(EndTimestamp);
    FIELD(Index);
}

PROFILE_COMPONENT_WITH_MODEL(ChainOffer, ChainOfferComponent, "ChainOffer");

namespace {

// The two labels differ by one letter: the first goes with the payment, the second with the grant.
constexpr const char* PriceSource = "ChainOffer";
constexpr const char* GrantSource = "ChainOffers";

/// The variant that an ever-growing counter stands for; the list is not empty.
const ChainOfferConfig::ByIndex& VariantAt(const std::vector<ChainOfferConfig::ByIndex>& variants, int32_t counter) {
    const int32_t count = static_cast<int32_t>(variants.size());
    // In C++ the remainder takes the sign of the counter, hence the correction below. With 3
    // variants, counter 7 gives 1, and counter -1 gives -1, which becomes 2.
    const int32_t index = counter % count;
    return variants[index < 0 ? index + count : index];
}

}

std::vector<Ref<IPurchaseProduct>> ChainOfferComponent::GetPurchaseProducts() {
    if (!Config()) {
        return {};
    }
    return {Config()};
}

const std::vector<ChainOfferConfig::Element>* ChainOfferComponent::GetElements() const {
    if (!Config() || Config()->Variants.empty()) {
        return nullptr;
    }
    const std::vector<ChainOfferConfig::ByIndex>& variants = Config()->Variants;
    const ChainOfferConfig::ByIndex& variant = VariantAt(variants, Data().Index);
    if (variant.Chains.empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(variant.Chains.size()) - 1;
    // A Segment of -1 is clamped to 0, so the first chain's links are returned even when no chain
    // was chosen; Activated tests Segment separately.
    return &variant.Chains[std::clamp(Data().Segment, 0, last)].Elements;
}

int32_t ChainOfferComponent::ElementCount() const {
    const std::vector<ChainOfferConfig::Element>* elements = GetElements();
    return elements ? static_cast<int32_t>(elements->size()) : 0;
}

const ChainOfferConfig::Element* ChainOfferComponent::CurrentElement() const {
    const std::vector<ChainOfferConfig::Element>* elements = GetElements();
    const int32_t index = Data().Element;
    // After the last link is taken, Element equals the size, so there is no current element.
    if (!elements || index < 0 || index >= static_cast<int32_t>(elements->size())) {
        return nullptr;
    }
    return &(*elements)[index];
}

// Negative once the end has passed: an end of 1000 read at 1030 gives -30.
int32_t ChainOfferComponent::GetRemainTime() const {
    return Data().EndTimestamp - TimeComponent::Timestamp();
}

bool ChainOfferComponent::Activated() const {
    // A chain whose links are all taken is inactive even while time remains.
    return GetRemainTime() >= 1 && Data().Segment >= 0 && Data().Element < ElementCount();
}

bool ChainOfferComponent::NeedShowBudge() const {
    const ChainOfferConfig::Element* element = CurrentElement();
    // A missing price counts as free, just as in OnCollect.
    return element && (!element->Price || element->Price->IsFree());
}

void ChainOfferComponent::Update() {
    if (Activated()) {
        return;
    }
    const int32_t now = TimeComponent::Timestamp();
    const int32_t pause = Config() ? Config()->PauseSeconds : 0;
    // The pause runs from the chain's end time, not from its last taken link. With an end of 10000
    // and a pause of 3600, the next chain can start from 13601. IsFeatureUnlocked also guarantees
    // the config that the next line reads.
    if (pause < now - Data().EndTimestamp && IsFeatureUnlocked()) {
        Activate(now + Config()->DurationSeconds);
    }
}

void ChainOfferComponent::OnCollect(std::function<void(const Ref<ReceivedRewards>&)> onCompleted) {
    const ChainOfferConfig::Element* element = CurrentElement();
    if (!element) {
        return;
    }
    const Ref<IShopItemPrice> price = element->Price;
    const auto* inApp = dynamic_cast<const ShopItemConfig::InAppTier*>(price.Get());
    const int32_t tier = inApp ? inApp->Tier : 0;
    // The stage is noted before paying because CompletePurchase advances Element.
    const int32_t stage = Data().Element;
    // The callback holds a handle instead of a bare pointer, so it does nothing if the component
    // is gone when it runs.
    auto complete = [component = Handle<ChainOfferComponent>(this), paid = inApp != nullptr, tier, stage,
                     onCompleted = std::move(onCompleted)](PriceConsumeType consumed) {
        // None means that nothing was paid: no grant is made and onCompleted is not called.
        if (consumed == PriceConsumeType::None || !component) {
            return;
        }
        if (paid) {
            Analytics::SendEvent("ChainOfferCollect", Json::MakeObject({{"Stage", stage}, {"Tier", tier}}));
        }
        const Ref<ReceivedRewards> received = component->CompletePurchase();
        if (onCompleted) {
            onCompleted(received);
        }
    };
    if (!price) {
        // A link without an authored price is free.
        complete(PriceConsumeType::Free);
        return;
    }
    price->Consume(PriceSource, std::move(complete));
}

Ref<ReceivedRewards> ChainOfferComponent::CompletePurchase() {
    const ChainOfferConfig::Element* element = CurrentElement();
    if (!element) {
        return nullptr;
    }
    const std::vector<Ref<IReward>> rewards = element->Rewards;
    // The link is advanced before the grant, so code that reads the component while the rewards
    // are collected already sees the next link.
    Data().Element += 1;
    return Resources().CollectRewards(rewards, GrantSource, true);
}

bool ChainOfferComponent::IsFeatureUnlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

void ChainOfferComponent::Activate(int32_t end) {
    Model& model = Data();
    model.Element = 0;
    // The counter grows even when no chain matches. It starts at -1, so the first activation uses
    // variant 0.
    model.Index += 1;
    model.Segment = -1;
    if (Config() && !Config()->Variants.empty()) {
        const std::vector<ChainOfferConfig::ByIndex>& variants = Config()->Variants;
        const ChainOfferConfig::ByIndex& variant = VariantAt(variants, model.Index);
        for (size_t chain = 0; chain < variant.Chains.size(); ++chain) {
            // The first chain whose condition is met wins, so the order of the chains in the
            // config matters.
            if (QuestConditionChecker::IsMetSafe(variant.Chains[chain].Condition.Get())) {
                model.Segment = static_cast<int32_t>(chain);
                break;
            }
        }
    }
    // Without a match the old end time stays, so the pause is still over and the next Update tries
    // the following variant.
    if (model.Segment >= 0) {
        model.EndTimestamp = end;
    }
}

}
