/*
 * Holds the offer configuration and the packs sold for a shortfall, and links a real-money
 * purchase back to its pack by the payload text. The getters pick the first pack in list order
 * that fits the resource or rarity, and ForHeroCopies turns a pack into one for a given hero and
 * amount. ValidatePayloads fills in payloads and CheckContent rejects missing or shared ones, so
 * that CompleteUnhandledPurchase, which walks the packs in the same order, can find the one to
 * grant.
 */
#include "meta/shop/OffersConfig.h"

#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/NotEnoughtOfferUI.h"
#include "meta/shop/OfferConfig.h"
#include "meta/shop/OffersComponent.h"
#include "meta/shop/ShopOfferConfig.h"

#include <algorithm>
#include <set>

namespace game {

DESCRIBE(OffersConfig::NotEnoughtResourceConfig::GoTo) {
    FIELD(Feature).Optional();
    FIELD(Type);
    FIELD(Caption);
    FIELD(Icon).Optional();
}

DESCRIBE(OffersConfig::NotEnoughtResourceConfig) {
    FIELD(Resources);
    FIELD(Price);
    FIELD(Rewards);
    FIELD(SavePrecent);
    FIELD(Locations);
}

DESCRIBE(OffersConfig::PauseBySegment) {
    FIELD(Condition).Optional();
    FIELD(PauseInHours);
}

DESCRIBE(OffersConfig, ConfigAssetWithInApp) {
    FIELD(MaxOfferButtonsInMainMenu);
    FIELD(Offers);
    FIELD(ShopOffers);
    FIELD_AS("NotEnoughtOfferUI", NotEnoughtOfferUIPrefab);
    FIELD(NotEnoughtGold).Optional();
    FIELD(NotEnoughtGems).Optional();
    FIELD(NotEnoughtResourceOffers);
    FIELD(OneItemOffersPause);
}

namespace {

constexpr const char* NotEnoughtSource = "NotEnoughtOffer";
constexpr const char* OffersConfigName = "Shop/OffersConfig";

}

// The current profile's configuration wins; the asset is loaded only when there is no profile or
// the profile has none.
Ref<OffersConfig> OffersConfig::Find() {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (profile && profile->Offers().OffersConfiguration()) {
        return profile->Offers().OffersConfiguration();
    }
    return Assets::Load<OffersConfig>(OffersConfigName);
}

Ref<OfferConfig> OffersConfig::GetByName(const std::string& name) const {
    for (const Ref<OfferConfig>& offer : Offers) {
        if (offer && offer->AssetName() == name) {
            return offer;
        }
    }
    Log::Error("Offer config " + name + " not found. Add it to OffersConfig");
    return nullptr;
}

void OffersConfig::RemoveMissingOffers() {
    const auto removed = std::erase(Offers, nullptr) + std::erase(ShopOffers, nullptr);
    if (removed > 0) {
        Log::Error(Format("Remove missing offers {0}", removed));
    }
}

int32_t OffersConfig::GetOneItemOffersPauseInHours() const {
    // The first match wins, so an entry with a broad condition hides the ones after it.
    for (const PauseBySegment& pause : OneItemOffersPause) {
        if (QuestConditionChecker::IsMetSafe(pause.Condition.Get())) {
            return pause.PauseInHours;
        }
    }
    return 0;
}

ShopItemConfig::IInAppPrice* OffersConfig::NotEnoughtResourceConfig::InAppPrice() const {
    return dynamic_cast<ShopItemConfig::IInAppPrice*>(Price.Get());
}

std::string OffersConfig::NotEnoughtResourceConfig::InAppPayload() const {
    const ShopItemConfig::IInAppPrice* price = InAppPrice();
    if (!price || !price->Payload()) {
        return {};
    }
    return price->Payload()->Payload();
}

ShopItemConfig::HeroCopiesPayload* OffersConfig::NotEnoughtResourceConfig::HeroCopies() const {
    const ShopItemConfig::IInAppPrice* price = InAppPrice();
    return price ? dynamic_cast<ShopItemConfig::HeroCopiesPayload*>(price->Payload().Get()) : nullptr;
}

// Not a pure getter: a real-money price without a payload gets one here. Its Id is the first
// resource's asset name, else the first reward's caption; for example, a pack whose first resource
// asset is named "Gold" gets the Id "Gold".
std::string OffersConfig::NotEnoughtResourceConfig::Name() {
    ShopItemConfig::IInAppPrice* price = InAppPrice();
    if (!price) {
        return "Undefined";
    }
    if (!price->Payload()) {
        auto payload = New<ShopItemConfig::IdPayload>();
        if (!Resources.empty() && Resources.front()) {
            payload->Id = std::string(Resources.front()->AssetName());
        } else if (!Rewards.empty() && Rewards.front()) {
            payload->Id = Rewards.front()->Caption();
        }
        price->SetPayload(payload);
    }
    return price->Payload()->Payload();
}

Ref<OffersConfig::NotEnoughtResourceConfig>
OffersConfig::NotEnoughtResourceConfig::ForHeroCopies(const Ref<HeroConfig>& hero, int32_t amount) {
    // The configured pack is left as it is: only the copy gets the new rewards and price, while
    // its other references still point to the same objects.
    auto copy = New<NotEnoughtResourceConfig>(*this);
    copy->Rewards = {New<HeroReward>(hero, amount)};
    copy->Price = GetPriceForCopies(hero, amount);
    return copy;
}

// A real-money price is exchanged through ForCount, a price with an amount is multiplied, and
// another kind is logged and returned unscaled.
Ref<IShopItemPrice> OffersConfig::NotEnoughtResourceConfig::GetPriceForCopies(const Ref<HeroConfig>& hero,
                                                                              int32_t amount) {
    if (ShopItemConfig::IInAppPrice* inApp = InAppPrice()) {
        const ShopItemConfig::HeroCopiesPayload* copies = HeroCopies();
        Ref<ShopItemConfig::InAppPayload> payload;
        if (copies && hero) {
            payload = copies->ForHero(std::string(hero->AssetName()), amount);
        }
        return inApp->ForCount(amount, payload);
    }
    if (const auto* withAmount = dynamic_cast<const IPriceWithAmount*>(Price.Get())) {
        // Scaling works on a copy because Price belongs to the configuration; changed in place, 50
        // for 3 copies would become 150 and the next call would start from there.
        const Ref<IPriceWithAmount> scaled = withAmount->Copy();
        scaled->SetAmount(scaled->Amount() * amount);
        return Cast<IShopItemPrice>(scaled.Get());
    }
    Log::Error("Price of " + Name() + " can not be multiplied by copies count");
    return Price;
}

// The hero and the amount come from the payload text, not from the pack's Rewards; a text that the
// payload cannot read gives null.
Ref<IReward> OffersConfig::NotEnoughtResourceConfig::GetHeroCopiesReward(const std::string& payload) const {
    const ShopItemConfig::HeroCopiesPayload* copies = HeroCopies();
    Ref<HeroConfig> hero;
    int32_t amount = 0;
    if (!copies || !copies->TryGetHeroCopies(payload, hero, amount)) {
        return nullptr;
    }
    return New<HeroReward>(hero, amount);
}

Ref<OffersConfig::NotEnoughtResourceConfig> OffersConfig::GetNotEnoughtHeroCopiesOffer(game::Rarity rarity) const {
    for (const Ref<NotEnoughtResourceConfig>& pack : NotEnoughtResourceOffers) {
        const ShopItemConfig::HeroCopiesPayload* copies = pack->HeroCopies();
        if (copies && copies->Rarity == rarity) {
            return pack;
        }
    }
    return nullptr;
}

Ref<OffersConfig::NotEnoughtResourceConfig>
OffersConfig::GetNotEnoughtResourceOffer(const MetaResourceConfig& resource) const {
    for (const Ref<NotEnoughtResourceConfig>& pack : NotEnoughtResourceOffers) {
        const auto& resources = pack->Resources;
        // Resources are compared by address, so resource must be the same object that the pack
        // refers to, not an equal one.
        const bool offered = std::any_of(resources.begin(), resources.end(),
                                         [&resource](const auto& candidate) { return candidate.Get() == &resource; });
        if (offered) {
            return pack;
        }
    }
    return nullptr;
}

// The order matters to the callers: resource packs come first, then gems, then gold. The earlier
// of two equal payloads is the one granted by CompleteUnhandledPurchase and the one kept by
// ValidatePayloads. The pointers are not owning and are valid only while this configuration holds
// the packs.
std::vector<OffersConfig::NotEnoughtResourceConfig*> OffersConfig::PacksInCompletionOrder() const {
    std::vector<NotEnoughtResourceConfig*> packs;
    for (const Ref<NotEnoughtResourceConfig>& pack : NotEnoughtResourceOffers) {
        packs.push_back(pack.Get());
    }
    for (const Ref<NotEnoughtResourceConfig>& pack : {NotEnoughtGems, NotEnoughtGold}) {
        if (pack) {
            packs.push_back(pack.Get());
        }
    }
    return packs;
}

void OffersConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    for (NotEnoughtResourceConfig* pack : PacksInCompletionOrder()) {
        // The fixed payload is compared first and the hero-copies form second, for each pack in
        // turn. Both branches return, so one purchase grants at most one pack.
        if (pack->InAppPayload() == purchase.Payload) {
            const Ref<ReceivedRewards> received =
                IGetCurrentPlayer::Profile()->Resources().CollectRewards(pack->Rewards, NotEnoughtSource, true);
            if (received) {
                UI::ShowRewards(received->GetList());
            }
            return;
        }
        // A hero-copies purchase carries its own hero and amount, so the text is parsed rather
        // than compared, and the reward is built from it.
        if (const Ref<IReward> copies = pack->GetHeroCopiesReward(purchase.Payload)) {
            const Ref<ReceivedRewards> received =
                IGetCurrentPlayer::Profile()->Resources().CollectRewards(copies, NotEnoughtSource);
            if (received) {
                UI::ShowRewards(received->GetList());
            }
            return;
        }
    }
}

void OffersConfig::ValidatePayloads() {
    std::set<std::string> seen;
    for (NotEnoughtResourceConfig* pack : PacksInCompletionOrder()) {
        ShopItemConfig::IInAppPrice* price = pack->InAppPrice();
        if (!price) {
            continue;
        }
        if (!price->Payload()) {
            price->SetPayload(New<ShopItemConfig::GuidPayload>());
            Log::Error("Set payload " + price->Payload()->Payload());
        }
        const std::string text = price->Payload()->Payload();
        if (!seen.contains(text)) {
            seen.insert(text);
            continue;
        }
        // A GuidPayload here would replace the HeroCopiesPayload that HeroCopies and
        // GetHeroCopiesReward rely on, so this duplicate is only logged and remains for
        // CheckContent to reject.
        if (pack->HeroCopies()) {
            Log::Error("Duplicate payload " + text);
            continue;
        }
        // The first pack with the text keeps it; with A, B, A in completion order, only the third
        // gets a new payload.
        price->SetPayload(New<ShopItemConfig::GuidPayload>());
        Log::Error("Update payload " + price->Payload()->Payload());
    }
}

// Changes nothing and throws at the first fault, unlike ValidatePayloads, which repairs and logs.
// Packs without a real-money price are skipped in both.
void OffersConfig::CheckContent() const {
    std::set<std::string> seen;
    for (NotEnoughtResourceConfig* pack : PacksInCompletionOrder()) {
        const ShopItemConfig::IInAppPrice* price = pack->InAppPrice();
        if (!price) {
            continue;
        }
        if (!price->Payload()) {
            Throw("A pack sold for real money needs a payload, by which an interrupted purchase is granted");
        }
        const std::string text = price->Payload()->Payload();
        if (!seen.insert(text).second) {
            Throw("Two packs sold for real money share the payload " + text);
        }
    }
}

}
