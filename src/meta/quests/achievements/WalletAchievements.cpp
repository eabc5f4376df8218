/*
 * Measures achievements about currency, resources, energy and purchases. Gold and gems have
 * separate record classes for gaining and spending, so each GetChange needs only the class of the
 * record to know the direction. Other resources share CollectedResource, where the sign of Count
 * tells gain from loss and ResourceId is matched against a list or against the coins of the
 * running event. The event's coins are looked up afresh in the current player's profile on each
 * call, so visibility, progress and icon follow the event without any state kept here.
 */
#include "meta/quests/achievements/WalletAchievements.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementRecordCast.h"
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

DESCRIBE(Achievements::AddGoldData, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::AddGemsData, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::SubstractGoldData, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::SubstractGemsData, IAchievementData) {
    FIELD(Gems);
}
DESCRIBE(Achievements::CollectedResource, IAchievementData) {
    FIELD(ResourceId);
    FIELD(Count);
}
DESCRIBE(Achievements::BuyItemData, IAchievementData) {
    FIELD(Item).Optional();
    FIELD(PriceConsumeType);
}
DESCRIBE(Achievements::CollectGold, IAchievementType) {}
DESCRIBE(Achievements::CollectGems, IAchievementType) {}
DESCRIBE(Achievements::SpendGold, IAchievementType) {}
DESCRIBE(Achievements::SpendGems, IAchievementType) {}
DESCRIBE(Achievements::CollectResources, IAchievementType) {
    FIELD(Resources);
}
DESCRIBE(Achievements::CollectActiveEventCoins, IAchievementType) {}
DESCRIBE(Achievements::BuyItem, IAchievementType) {
    FIELD(ConcreteItems);
    FIELD(PriceTypes);
}
DESCRIBE(Achievements::EnergyBuy, IAchievementType, IAchievementData) {}
DESCRIBE(Achievements::SpendEnergy, IAchievementType, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::BuyInAppPurchase, IAchievementType, IAchievementData) {}

namespace Achievements {

namespace {

/// The coin reward of the first active event among the current player's components; none while no event runs.
Ref<IReward> ActiveEventCoins() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return nullptr;
    }
    for (const Ref<IProfileComponent>& component : profile->Components()) {
        if (auto* provider = dynamic_cast<ActiveEventCoinsReward::Provider*>(component.Get())) {
            if (Ref<IReward> reward = provider->Reward()) {
                return reward;
            }
        }
    }
    return nullptr;
}

}

// The change is the amount and not the number of records: one record of 250 gold gives 250.
float CollectGold::GetChange(const IAchievementData& record) const {
    const auto* gold = RecordAs<AddGoldData>(record);
    return gold ? static_cast<float>(gold->Amount) : 0.0f;
}

float CollectGems::GetChange(const IAchievementData& record) const {
    const auto* gems = RecordAs<AddGemsData>(record);
    return gems ? static_cast<float>(gems->Amount) : 0.0f;
}

float SpendGold::GetChange(const IAchievementData& record) const {
    const auto* gold = RecordAs<SubstractGoldData>(record);
    return gold ? static_cast<float>(gold->Amount) : 0.0f;
}

float SpendGems::GetChange(const IAchievementData& record) const {
    const auto* gems = RecordAs<SubstractGemsData>(record);
    return gems ? static_cast<float>(gems->Gems) : 0.0f;
}

bool CollectResources::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<CollectResources>(other);
    return same && ListsEqual(Resources, same->Resources);
}

float CollectResources::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedResource>(record);
    // Losses are dropped here, so a record with Count -5 gives 0 and spending a resource never
    // lowers the progress.
    if (!collected || collected->Count < 0) {
        return 0.0f;
    }
    // Returning at the first match counts a record once even if its id is listed twice. An empty
    // list matches nothing, unlike the empty filters of BuyItem.
    for (const std::string& id : Resources) {
        if (id == collected->ResourceId) {
            return static_cast<float>(collected->Count);
        }
    }
    return 0.0f;
}

bool CollectActiveEventCoins::IsVisible() const {
    return static_cast<bool>(ActiveEventCoins());
}

// The coins are identified when the record arrives, so the same ResourceId gives its Count while
// its event runs and 0 once no event offers it. Testing Count first spares the search through the
// components for losses and empty records.
float CollectActiveEventCoins::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedResource>(record);
    if (!collected || collected->Count <= 0) {
        return 0.0f;
    }
    const Ref<IReward> coins = ActiveEventCoins();
    return coins && coins->Id() == collected->ResourceId ? static_cast<float>(collected->Count) : 0.0f;
}

// Null while no event runs, the same condition under which IsVisible is false, so a caller that
// asks for the icon of a hidden achievement must expect null.
Ref<engine::Sprite> CollectActiveEventCoins::GetIcon() const {
    const Ref<IReward> coins = ActiveEventCoins();
    return coins ? coins->Icon() : nullptr;
}

// Both filters belong to the identity: two types with the same items but different PriceTypes are
// different achievements.
bool BuyItem::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<BuyItem>(other);
    return same && ListsEqual(ConcreteItems, same->ConcreteItems) && ListsEqual(PriceTypes, same->PriceTypes);
}

// A purchase must pass both filters, and then counts 1 whatever its price.
float BuyItem::GetChange(const IAchievementData& record) const {
    const auto* bought = RecordAs<BuyItemData>(record);
    if (!bought || !Passes(PriceTypes, bought->PriceConsumeType) || !Passes(ConcreteItems, bought->Item)) {
        return 0.0f;
    }
    return 1.0f;
}

float EnergyBuy::GetChange(const IAchievementData& record) const {
    return OneFor<EnergyBuy>(record);
}

float SpendEnergy::GetChange(const IAchievementData& record) const {
    const auto* spent = RecordAs<SpendEnergy>(record);
    return spent ? static_cast<float>(spent->Amount) : 0.0f;
}

float BuyInAppPurchase::GetChange(const IAchievementData& record) const {
    return OneFor<BuyInAppPurchase>(record);
}

}

}
