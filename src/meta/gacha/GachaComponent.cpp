/*
 * Keeps a saved record per chest type and runs the openings of those chests. Open finds the record
 * and its config, takes payment through PayWithPrice or PayWithSafes, and passes the resulting
 * Opening to Grant, which hands out the rewards and then updates levels, analytics, achievements
 * and the offer mark. Reward levels are a separate track, fed by safes and spent in
 * CollectRewardByLevel. The notification methods read the same records and config without changing
 * them.
 */
#include "meta/gacha/GachaComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/gacha/GachaRewardGeneratorConfig.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/PriceConsumeType.h"

#include <algorithm>

namespace game {

DESCRIBE(GachaComponent::GachaData) {
    FIELD(Id);
    FIELD(Level);
    FIELD(RewardLevel);
    FIELD(RewardAmount);
    FIELD(Amount);
}

DESCRIBE(GachaComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Gachas);
}

PROFILE_COMPONENT_WITH_MODEL(Gacha, GachaComponent, "Gacha");

namespace {

constexpr const char* GachaSource = "Gacha";

// Removes the first "Safe" from a name, so "RareSafe" becomes "Rare"; a name without it comes back
// as it was.
std::string WithoutSafe(std::string name) {
    const size_t found = name.find("Safe");
    if (found != std::string::npos) {
        name.erase(found, 4);
    }
    return name;
}

bool IsLocked(const GachaConfig::GachaData& chest) {
    return chest.Feature && !chest.Feature->IsUnlocked();
}

}

// Adds a record for each configured chest that has none and leaves existing ones alone, so
// progress is kept and repeated calls add nothing. Records whose chest has left the config stay,
// which is why other methods check the result of Find.
void GachaComponent::Load() {
    if (!Config()) {
        return;
    }
    for (const GachaConfig::GachaData& chest : Config()->Gachas) {
        if (!GetGacha(chest.Id)) {
            Data().Gachas.push_back({.Id = chest.Id});
        }
    }
}

// The pointer leads into the Gachas vector, so adding a record may invalidate it; don't hold it
// across a call to Load.
GachaComponent::GachaData* GachaComponent::GetGacha(const std::string& id) {
    std::vector<GachaData>& records = Data().Gachas;
    const auto found = std::ranges::find_if(records, [&](const GachaData& record) { return record.Id == id; });
    return found == records.end() ? nullptr : &*found;
}

const GachaComponent::GachaData* GachaComponent::GetGacha(const std::string& id) const {
    return const_cast<GachaComponent*>(this)->GetGacha(id);
}

// Null means that nothing was granted by this call. With a callback, that can also be a shop
// purchase still under way, whose rewards arrive through the callback instead.
Ref<ReceivedRewards> GachaComponent::Open(const std::string& id, int32_t index, AsyncComplete asyncComplete) {
    GachaData* record = GetGacha(id);
    const GachaConfig::GachaData* chest = Config() ? Config()->Find(id) : nullptr;
    if (!record || !chest || chest->Items.empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(chest->Items.size()) - 1;
    // An index outside the list is pulled to its nearest end: with 3 items, 7 opens item 2 and -1
    // opens item 0.
    const GachaConfig::Item& item = chest->Items[static_cast<size_t>(std::clamp(index, 0, last))];
    const std::optional<Opening> opening =
        item.Price ? PayWithPrice(id, index, item, asyncComplete) : PayWithSafes(*record, item);
    if (!opening) {
        return nullptr;
    }
    return Grant(*chest, *record, item, *opening);
}

// The callback decides how payment goes. With one, the price is consumed here, and if that fails a
// shop price that can be bought starts its own purchase and this call ends without an opening.
// With an empty one nothing is charged, so such a call is only for an item already paid for.
std::optional<GachaComponent::Opening> GachaComponent::PayWithPrice(const std::string& id, int32_t index,
                                                                    const GachaConfig::Item& item,
                                                                    AsyncComplete& asyncComplete) {
    IPrice& price = *item.Price;
    const std::string payName = PriceConsumeTypeName(price.PriceConsumeType());
    if (asyncComplete && !price.Consume(GachaSource)) {
        if (!price.CanBuy()) {
            return std::nullopt;
        }
        auto* shopPrice = dynamic_cast<IShopItemPrice*>(&price);
        if (shopPrice) {
            const Handle<GachaComponent> self(this);
            // The result may come after this call has ended, so id and index are captured by value
            // and the component is held by a handle that is tested before use. The second Open
            // gets an empty callback, which keeps it from charging again.
            shopPrice->Consume(GachaSource, [self, id, index, asyncComplete](PriceConsumeType paid) {
                if (paid != PriceConsumeType::None && self) {
                    asyncComplete(self->Open(id, index, {}));
                }
            });
        }
        return std::nullopt;
    }
    const int32_t amount = item.Reward ? item.Reward->Amount() : 0;
    // A priced item is one opening, but analytics and achievements count the reward's amount.
    return Opening{.Count = 1, .AnalyticsAmount = amount, .AnalyticsName = payName, .SourceName = payName};
}

// Opens as many safes at once as the wallet and MaxResource allow, each also giving points towards
// the reward level. With 4 held, a maximum of 10 and AddPoints 5, it opens 4 and adds 20 points.
std::optional<GachaComponent::Opening> GachaComponent::PayWithSafes(GachaData& record, const GachaConfig::Item& item) {
    if (!item.Resource) {
        return std::nullopt;
    }
    ResourcesComponent& wallet = Resources();
    MetaResourceSafeConfig& safe = *item.Resource;
    const int32_t count = std::min(item.MaxResource, wallet.GetResourceCount(&safe));
    if (count <= 0) {
        wallet.SubstractResource(&safe, 1, GachaSource);
        return std::nullopt;
    }
    record.RewardAmount += count * safe.AddPoints;
    wallet.SubstractResource(&safe, count, GachaSource);
    const std::string name = safe.Id();
    return Opening{.Count = count, .AnalyticsAmount = count, .AnalyticsName = WithoutSafe(name), .SourceName = name};
}

// Expects the payment to be done already, as it checks no price. Each counted opening gives its
// own copy of the item's reward, so 4 safes give 4; an item without a reward still goes through
// the steps below.
Ref<ReceivedRewards> GachaComponent::Grant(const GachaConfig::GachaData& chest, GachaData& record,
                                           const GachaConfig::Item& item, const Opening& opening) {
    // Copies, so that a reward that keeps state while it is granted (an upgradable chest) never changes the data.
    std::vector<Ref<IReward>> rewards;
    for (int32_t i = 0; i < opening.Count && item.Reward; ++i) {
        rewards.push_back(item.Reward->Copy());
    }
    const Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, GachaSource, true);
    // Runs after the rewards are collected, so it judges the record as they leave it.
    LevelUp(chest, record);
    Analytic().AccumulateEarning(chest.Analytics.OpenChest + opening.AnalyticsName, opening.AnalyticsAmount,
                                 opening.SourceName);
    Achievements::OpenGacha opened;
    opened.Id = record.Id;
    opened.Amount = opening.AnalyticsAmount;
    Achievements().ProcessData(opened, 1);
    MarkNotEnoughOffer(chest);
    return received;
}

// One call can pass several levels. With 30 held and needs of 10 and then 15, it goes up twice and
// keeps 5 if the next need is higher. A need of 0 or less ends the loop, which would otherwise
// never run out.
void GachaComponent::LevelUp(const GachaConfig::GachaData& chest, GachaData& record) const {
    if (!chest.Generator) {
        return;
    }
    for (int32_t need = chest.GetAmountByLevel(record.Level); need > 0 && record.Amount >= need;
         need = chest.GetAmountByLevel(record.Level)) {
        record.Amount -= need;
        record.Level += 1;
        if (!chest.Analytics.LevelUp.empty()) {
            Analytics::SendEvent(chest.Analytics.LevelUp, engine::Json::MakeObject({{"Level", record.Level}}));
        }
    }
}

void GachaComponent::MarkNotEnoughOffer(const GachaConfig::GachaData& chest) {
    if (chest.NotEnoughOfferId.empty()) {
        return;
    }
    // Adds up all the listed resources, in 64 bits so that the sum of several large counts does
    // not overflow. The mark is set only below the threshold: with a threshold of 10, a total of 9
    // sets it and 10 does not.
    int64_t held = 0;
    for (const Ref<MetaResourceConfig>& resource : chest.NotEnoughResource) {
        held += Resources().GetResourceCount(resource.Get());
    }
    if (held < chest.NotEnoughLessThen) {
        Prefs().SetInt(chest.NotEnoughOfferId, 1);
    }
}

// Claims one reward level per call and carries the surplus over: with 25 points and a need of 20,
// 5 remain for the next level.
Ref<ReceivedRewards> GachaComponent::CollectRewardByLevel(const std::string& id) {
    GachaData* record = GetGacha(id);
    const GachaConfig::GachaData* chest = Config() ? Config()->Find(id) : nullptr;
    if (!record || !chest) {
        return nullptr;
    }
    const int32_t need = chest->GetAmountByRewardLevel(record->RewardLevel);
    if (record->RewardAmount < need) {
        return nullptr;
    }
    // Read before RewardLevel goes up, so the reward belongs to the level whose need was just
    // checked.
    const Ref<IReward> reward = chest->GetReward(record->RewardLevel);
    record->RewardLevel += 1;
    record->RewardAmount -= need;
    if (!reward) {
        return nullptr;
    }
    return Resources().CollectRewards(std::vector<Ref<IReward>>{reward->Copy()}, GachaSource, true);
}

// True as soon as one unlocked chest counts. Nothing is shown below the configured campaign level,
// and a record without a config entry is passed over.
bool GachaComponent::NeedShowMainScreenNotification(bool byAds) const {
    if (!Config() || MainChain().Level() < Config()->NotificationsFromLevel) {
        return false;
    }
    for (const GachaData& record : Data().Gachas) {
        const GachaConfig::GachaData* chest = Config()->Find(record.Id);
        if (!chest || IsLocked(*chest)) {
            continue;
        }
        if (ChestCounts(*chest, byAds)) {
            return true;
        }
    }
    return false;
}

// A condition set on the chest replaces the look at its items altogether. Otherwise one item is
// enough: a priced one asks its price, while a safe counts when at least one is held, and only for
// the ordinary notification, not the one for ads.
bool GachaComponent::ChestCounts(const GachaConfig::GachaData& chest, bool byAds) const {
    const Ref<NotificationConditions::INotificationCondition>& condition =
        byAds ? chest.MainScreenAdsNotification : chest.MainScreenNotification;
    if (condition) {
        return condition->IsMet();
    }
    for (const GachaConfig::Item& item : chest.Items) {
        if (item.Price) {
            if (byAds ? item.Price->ShowAdsNotification() : item.Price->ShowNotification()) {
                return true;
            }
        } else if (!byAds && item.Resource && Resources().GetResourceCount(item.Resource.Get()) > 0) {
            return true;
        }
    }
    return false;
}

bool GachaComponent::Restore(const std::string& id) {
    if (!id.starts_with(GachaSource) || !Config()) {
        return false;
    }
    for (const GachaConfig::GachaData& chest : Config()->Gachas) {
        for (size_t i = 0; i < chest.Items.size(); ++i) {
            const Ref<IPrice>& price = chest.Items[i].Price;
            if (price && price->PriceConsumeType() == PriceConsumeType::ByAds) {
                // The empty callback makes PayWithPrice skip both the charge and the shop
                // purchase, so the item is granted as already paid.
                Open(chest.Id, static_cast<int32_t>(i), {});
                return true;
            }
        }
    }
    return false;
}

}
