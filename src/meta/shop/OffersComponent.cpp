/*
 * Keeps the player's timed offers from start to last reward, together with the records of one-time
 * shop offers. ActivateOffers filters the configured offers, CanStartOffer clears old records that
 * would block a new run, and AddOffer puts one shared Offer into both the saved list and the popup
 * queue. Buy pays the price, then CompletePurchase grants the rewards and marks the purchase in
 * States, which the checks for all bought, bonus and completion read. Restart and early-end rules
 * are left to the Duration of the offer's configuration.
 */
#include "meta/shop/OffersComponent.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/OfferConfig.h"
#include "meta/shop/ShopOfferConfig.h"

#include <algorithm>
#include <cctype>

namespace game {

DESCRIBE(OffersComponent::Offer) {
    FIELD(Id);
    FIELD(Daily);
    FIELD(States);
    FIELD(EndTimestamp);
}

DESCRIBE(OffersComponent::ShopOffer) {
    FIELD(Name);
    FIELD(Timestamp);
    FIELD(Purchased);
}

DESCRIBE(OffersComponent::Model) {
    FIELD(Offers);
    FIELD(ShopOffers);
}

PROFILE_COMPONENT_WITH_MODEL(Offers, OffersComponent, "Offers");

namespace {

constexpr const char* OffersSource = "Offers";
constexpr const char* BonusSource = "MultiPurchaseOffers";

Ref<OffersConfig> CurrentOffersConfig() {
    return OffersConfig::Find();
}

// An empty group matches nothing, so offers without a group do not exclude each other.
bool SameGroup(const OffersComponent::Offer& offer, const std::string& group) {
    return !group.empty() && offer.Config() && offer.Config()->Group == group;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}

bool OffersComponent::Offer::IsValid() const {
    return !Id.empty() && Config();
}

const Ref<OfferConfig>& OffersComponent::Offer::Config() const {
    // Only a successful lookup is cached. While the Id has no match in an available configuration,
    // each call searches again and GetByName logs an error. The returned reference points into
    // this offer and must not outlive it.
    if (!_config && !Id.empty()) {
        if (const Ref<OffersConfig> offers = CurrentOffersConfig()) {
            _config = offers->GetByName(Id);
        }
    }
    return _config;
}

int32_t OffersComponent::Offer::RemainTime() const {
    return EndTimestamp - TimeComponent::Timestamp();
}

bool OffersComponent::Offer::AllPurchased() const {
    const Ref<OfferConfig>& config = Config();
    // States grows only as far as the highest index bought. With three purchases, buying index 1
    // first leaves {false, true}, and size 2 < 3 already tells that something is not bought.
    if (!config || States.size() < config->Purchases.size()) {
        return false;
    }
    return std::all_of(States.begin(), States.end(), [](bool bought) { return bought; });
}

bool OffersComponent::Offer::BonusCollected() const {
    // The bonus flag sits right behind the purchases: with three of them it is States[3], which
    // CollectBonus appends.
    const size_t bonusIndex = Config() ? Config()->Purchases.size() : 0;
    return AllPurchased() && bonusIndex < States.size() && States[bonusIndex];
}

bool OffersComponent::Offer::Completed() const {
    // AllPurchased is false without a configuration, so it must stay first: it guards the
    // dereference of Config().
    return AllPurchased() && (Config()->Bonus.Rewards.empty() || BonusCollected());
}

bool OffersComponent::Offer::IsPurchased(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(States.size()) && States[index];
}

bool OffersComponent::Offer::ShowNotification() const {
    return !Daily && Config() && Config()->DailyReward;
}

Ref<Sprite> OffersComponent::Offer::Icon() const {
    const Ref<OfferConfig>& config = Config();
    if (!config) {
        return nullptr;
    }
    if (config->Icon) {
        return config->Icon;
    }
    if (config->Purchases.empty() || config->Purchases.front()->Rewards.empty()) {
        return nullptr;
    }
    const Ref<IReward>& first = config->Purchases.front()->Rewards.front();
    return first ? first->Icon() : nullptr;
}

bool OffersComponent::Offer::IsActive() const {
    return IsValid() && !Completed() && RemainTime() > 0;
}

std::vector<Ref<OffersComponent::Offer>> OffersComponent::GetActiveOffers() const {
    std::vector<Ref<Offer>> active;
    for (const Ref<Offer>& offer : Data().Offers) {
        if (offer->IsActive()) {
            active.push_back(offer);
        }
    }
    return active;
}

// activeOffers is the caller's snapshot and is not extended during the loop. An offer started
// earlier in the same pass is therefore noticed only by CanStartOffer, which looks at the stored
// list.
void OffersComponent::ActivateOffers(const std::vector<Ref<Offer>>& activeOffers, const Started& started) {
    const Ref<OffersConfig> offers = CurrentOffersConfig();
    if (!offers) {
        return;
    }
    for (const Ref<OfferConfig>& config : offers->Offers) {
        if (!config) {
            continue;
        }
        const bool running = std::any_of(activeOffers.begin(), activeOffers.end(),
                                         [&config](const Ref<Offer>& offer) { return offer->Config() == config; });
        const bool groupRunning =
            std::any_of(activeOffers.begin(), activeOffers.end(),
                        [&config](const Ref<Offer>& offer) { return SameGroup(*offer, config->Group); });
        if (running || groupRunning || !QuestConditionChecker::IsMetSafe(config->Condition.Get())) {
            continue;
        }
        // This check comes last because a true answer may already have erased the old record, so a
        // start has to follow it.
        if (!CanStartOffer(*config, TimeComponent::Timestamp())) {
            continue;
        }
        // A false answer ends the pass, but the offer just added stays stored and queued.
        if (!started(AddOffer(*config))) {
            return;
        }
    }
}

void OffersComponent::RemoveInvalidOffers() {
    std::erase_if(Data().Offers, [](const Ref<Offer>& offer) { return !offer->IsValid(); });
}

void OffersComponent::RemoveGroup(const std::string& group) {
    std::erase_if(Data().Offers, [&group](const Ref<Offer>& offer) { return SameGroup(*offer, group); });
}

OffersComponent::Offer* OffersComponent::FindOffer(const std::string& id) const {
    for (const Ref<Offer>& offer : Data().Offers) {
        if (offer->Id == id) {
            return offer.Get();
        }
    }
    return nullptr;
}

// More than a query: when the offer has a stored record that may restart, that record and its
// whole group are erased before true is returned. Without such a record the group is only checked
// here, and AddOffer removes it.
bool OffersComponent::CanStartOffer(const OfferConfig& config, int32_t now) {
    // Later lines dereference Config() of stored offers unchecked, so the ones without a
    // configuration must go first.
    RemoveInvalidOffers();
    auto& stored = Data().Offers;
    const auto found = std::find_if(stored.begin(), stored.end(),
                                    [&config](const Ref<Offer>& offer) { return offer->Id == config.Id(); });
    if (found != stored.end()) {
        const Ref<Offer>& offer = *found;
        if (!offer->Config()->Duration->CanRestart(*offer, now)) {
            return false;
        }
        // The group is copied because offer refers to the vector slot that the erase below empties
        // or refills with the next element.
        const std::string group = offer->Config()->Group;
        stored.erase(found);
        if (!group.empty()) {
            RemoveGroup(group);
        }
        return true;
    }
    if (config.Group.empty()) {
        return true;
    }
    for (const Ref<Offer>& offer : stored) {
        if (SameGroup(*offer, config.Group) && !offer->Config()->Duration->CanRestart(*offer, now)) {
            return false;
        }
    }
    return true;
}

Ref<OffersComponent::Offer> OffersComponent::AddOffer(const OfferConfig& config) {
    auto offer = New<Offer>();
    offer->Id = config.Id();
    offer->EndTimestamp = config.Duration->GetEndTimestamp(TimeComponent::Timestamp());
    // The group is cleared before the new offer is pushed; in the reverse order RemoveGroup would
    // erase the new offer too.
    if (!config.Group.empty()) {
        RemoveInvalidOffers();
        RemoveGroup(config.Group);
    }
    Data().Offers.push_back(offer);
    OffersToShow.push_back(offer);
    return offer;
}

void OffersComponent::Buy(const Ref<Offer>& offer, int32_t index, std::function<void(ReceivedRewards&)> completion) {
    const Ref<OfferConfig> config = offer ? offer->Config() : nullptr;
    if (!config || index < 0 || index >= static_cast<int32_t>(config->Purchases.size())) {
        return;
    }
    const std::string source = offer->Id + "_" + std::to_string(index);
    // The purchase may end after the popup is gone; the grant goes through the component of the current profile.
    config->Purchases[index]->Price->Consume(source, [config, index, completion](PriceConsumeType paid) {
        const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
        if (paid == PriceConsumeType::None || !profile) {
            return;
        }
        Ref<ReceivedRewards> received = profile->Offers().CompletePurchase(*config, index);
        // A purchase that grants nothing is still paid, and the popup that sold it must hear so.
        if (!received) {
            received = New<ReceivedRewards>();
        }
        if (completion) {
            completion(*received);
        }
    });
}

Ref<ReceivedRewards> OffersComponent::CompletePurchase(const OfferConfig& config, int32_t index) {
    const bool inRange = index >= 0 && index < static_cast<int32_t>(config.Purchases.size());
    const RewardList rewards = inRange ? config.Purchases[index]->Rewards : RewardList();
    const Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, OffersSource, true);
    Offer* offer = FindOffer(config.Id());
    if (!offer || !inRange) {
        // A paid purchase of an offer that is gone is still granted; only its record is lost with the offer.
        return received;
    }
    if (offer->States.size() <= static_cast<size_t>(index)) {
        offer->States.resize(index + 1, false);
    }
    offer->States[index] = true;
    // An offer with a bonus runs on until the bonus is taken, so that its popup can still give it.
    if (offer->AllPurchased() && config.Bonus.Rewards.empty()) {
        config.Duration->CompletePurchase(*offer);
    }
    return received;
}

// Daily is set before the reward is collected and holds until UpdateActiveDay clears it, so a
// second call before that returns null.
Ref<ReceivedRewards> OffersComponent::CollectDailyReward(Offer& offer) {
    const Ref<OfferConfig>& config = offer.Config();
    if (offer.Daily || !config || !config->DailyReward) {
        return nullptr;
    }
    offer.Daily = true;
    return Resources().CollectRewards(config->DailyReward, OffersSource);
}

Ref<ReceivedRewards> OffersComponent::CollectBonus(Offer& offer) {
    if (!offer.AllPurchased() || offer.BonusCollected()) {
        return nullptr;
    }
    // At this point States holds exactly one true entry per purchase, so push_back lands on the
    // bonus index: with three purchases the size goes from 3 to 4.
    offer.States.push_back(true);
    const Ref<OfferConfig>& config = offer.Config();
    const Ref<ReceivedRewards> received = Resources().CollectRewards(config->Bonus.Rewards, BonusSource, true);
    // This is the early end that CompletePurchase postponed while the bonus was open.
    config->Duration->CompletePurchase(offer);
    return received;
}

void OffersComponent::MarkSeen(const Ref<Offer>& offer) {
    std::erase(OffersToShow, offer);
}

void OffersComponent::RemoveFinishedOffersToShow() {
    std::erase_if(OffersToShow, [](const Ref<Offer>& offer) { return offer->RemainTime() < 1; });
}

void OffersComponent::UpdateActiveDay() {
    for (const Ref<Offer>& offer : Data().Offers) {
        offer->Daily = false;
    }
}

// The pointer leads into the ShopOffers vector, so it must not be kept across
// TryActivateShopOffers, which appends and may move the entries.
OffersComponent::ShopOffer* OffersComponent::FindShopOffer(const std::string& name) const {
    for (ShopOffer& record : Data().ShopOffers) {
        if (record.Name == name) {
            return &record;
        }
    }
    return nullptr;
}

void OffersComponent::TryActivateShopOffers() {
    const Ref<OffersConfig> offers = CurrentOffersConfig();
    if (!offers) {
        return;
    }
    for (const Ref<ShopOfferConfig>& shopOffer : offers->ShopOffers) {
        // An existing record is enough to skip the offer: once made available, it keeps its first
        // Timestamp and its Condition is not asked again.
        if (!shopOffer || FindShopOffer(std::string(shopOffer->AssetName()))) {
            continue;
        }
        if (shopOffer->Condition && !shopOffer->Condition->IsMet(*shopOffer)) {
            continue;
        }
        Data().ShopOffers.push_back({std::string(shopOffer->AssetName()), TimeComponent::Timestamp(), false});
    }
}

std::vector<Ref<IPurchaseProduct>> OffersComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    const Ref<OffersConfig>& offers = Config();
    if (!offers) {
        return products;
    }
    for (const Ref<OfferConfig>& offer : offers->Offers) {
        products.push_back(offer);
    }
    for (const Ref<ShopOfferConfig>& shopOffer : offers->ShopOffers) {
        products.push_back(shopOffer);
    }
    // The configuration is a product itself, because it grants the packs in its own
    // CompleteUnhandledPurchase.
    products.push_back(offers);
    return products;
}

// Skips the Condition and the restart rule, and drops any old record of the same offer first. The
// match ignores case, and an empty text picks the first configured offer.
void OffersComponent::CheatAddOffer(const std::string& text) {
    const Ref<OffersConfig> offers = CurrentOffersConfig();
    for (const Ref<OfferConfig>& config : offers ? offers->Offers : std::vector<Ref<OfferConfig>>()) {
        if (config && Lower(config->Id()).find(Lower(text)) != std::string::npos) {
            std::erase_if(Data().Offers, [&config](const Ref<Offer>& offer) { return offer->Id == config->Id(); });
            AddOffer(*config);
            return;
        }
    }
    Log::Error("Offer not found: " + text);
}

}
