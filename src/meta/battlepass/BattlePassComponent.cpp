/*
 * Keeps the player's progress through a season: points raise the level, reached levels and points
 * past the ladder give rewards, and purchases open the paid tracks. AddPoints compares the total
 * with the next threshold and leaves the level change to AddLevel; a jump over several thresholds
 * needs Check afterwards. Rewards rest on the level and the collected indexes in the model:
 * GetRewardIndex finds the lowest one waiting, CollectReward takes one, CollectAllReward takes
 * what is left as one payout. TryReset empties this state when a later season is due. Settings
 * supplies an empty configuration when none is set, so its callers need no null test.
 */
#include "meta/battlepass/BattlePassComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/statistics/StatisticsComponent.h"

namespace game {

DESCRIBE_ENUM(BattlePassComponent::SaleStatus, None, Active, Disabled);

DESCRIBE(BattlePassComponent::Model, ProfileComponentWithData::IData) {
    FIELD(HasPass);
    FIELD(HasPass2);
    FIELD(Level);
    FIELD(Points);
    FIELD(Season);
    FIELD(Free);
    FIELD(Prem);
    FIELD(Prem2);
    FIELD(Extra);
    FIELD(Sale);
}

PROFILE_COMPONENT_WITH_MODEL(Battlepass, BattlePassComponent, "Battlepass");

namespace {

constexpr const char* Source = "BattlePass";
constexpr int32_t SecondsPerDay = 86400;

}

// Adding no level still lifts the points to the floor of the current one, so a save whose points
// lie below its level's threshold is brought up to it.
void BattlePassComponent::GameStart() {
    AddLevel(0);
}

void BattlePassComponent::BeforeMainMenuLoaded() {
    TryReset();
}

std::vector<Ref<IPurchaseProduct>> BattlePassComponent::GetPurchaseProducts() {
    if (!ProfileComponentWithModel::Config()) {
        return {};
    }
    return {ProfileComponentWithModel::Config()};
}

bool BattlePassComponent::IsActive() const {
    const BattlePassConfig& settings = Settings();
    return settings.Common && settings.Common->Feature && settings.Common->Feature->IsUnlocked();
}

bool BattlePassComponent::AddPoints(int32_t points) {
    if (!IsActive()) {
        return false;
    }
    Data().Points += points;
    NotSeenPoints += points;
    // One level at most: a sum that passes three thresholds gains one here, and two further
    // AddPoints(0) calls from Check gain the rest. AddLevel refreshes the statistics itself, hence
    // the early return.
    if (Data().Points >= Settings().GetLevelPoints(Data().Level)) {
        AddLevel(1);
        return true;
    }
    Statistics().UpdateValues();
    return false;
}

void BattlePassComponent::TryReset() {
    if (!ProfileComponentWithModel::Config()) {
        return;
    }
    const int32_t season = Settings().SeasonAt(TimeComponent::TimestampWithUtcOffset());
    Model& model = Data();
    // An equal or lower season number, as after the clock is set back, leaves the progress alone.
    if (model.Season >= season) {
        return;
    }
    // The model is emptied in place, so that the saved record keeps the object it holds.
    const bool ownedPass = model.HasPass || model.HasPass2;
    model.HasPass = false;
    model.HasPass2 = false;
    // Level 1 makes ladder index 0 collectable from the start, as an index counts as reached while
    // it is below Level.
    model.Level = 1;
    model.Points = 0;
    model.Season = season;
    model.Free.clear();
    model.Prem.clear();
    model.Prem2.clear();
    model.Extra = 0;
    // Whoever owned a paid track last season gets no sale in the new one; HasSale starts one from
    // None only.
    model.Sale = ownedPass ? SaleStatus::Disabled : SaleStatus::None;
    NotSeenPoints = 0;
    IsNewSeasonStarted = true;
}

void BattlePassComponent::MarkNewSeasonSeen() {
    IsNewSeasonStarted = false;
}

void BattlePassComponent::Buy(BattlePassRewardType type) {
    if (type == BattlePassRewardType::Premium2) {
        Data().HasPass2 = true;
    } else if (type == BattlePassRewardType::Premium) {
        Data().HasPass = true;
    }
    // Buying before the sale starts rules it out for the season; a sale already Active stays, so
    // the other track can still be priced with it.
    if (Data().Sale == SaleStatus::None) {
        Data().Sale = SaleStatus::Disabled;
    }
    AddLevel(0);
    Achievements().ProcessData(Achievements::BattlePassPurchase(), 1);
}

const IBattlePassConfig& BattlePassComponent::Config() const {
    return Settings();
}

// Asking can change the model: the first call inside the last SaleDurationSeconds turns None into
// Active, which then lasts until the reset. With 3600 set, 3600 seconds left is still too early
// and 3599 starts it.
bool BattlePassComponent::HasSale() {
    if (Data().Sale == SaleStatus::None && RemainSeconds() < Settings().SaleDurationSeconds) {
        Data().Sale = SaleStatus::Active;
        return true;
    }
    return Data().Sale == SaleStatus::Active;
}

bool BattlePassComponent::HasReward() const {
    return GetRewardIndex() >= 0;
}

// Counts to the end of the stored season, numbered from 0: start 1000, duration 500 and season 2
// end at 2500, so at 2400 there are 100 left. Below zero once the season is over and not yet
// reset.
int32_t BattlePassComponent::RemainSeconds() const {
    const BattlePassConfig& settings = Settings();
    return settings.StartTime + settings.Duration * (Data().Season + 1) - TimeComponent::TimestampWithUtcOffset();
}

int32_t BattlePassComponent::GetRewardIndex() const {
    const Model& model = Data();
    const int32_t count = Settings().LevelCount();
    const int32_t reached = std::min(model.Level, count);
    for (int32_t index = 0; index < reached; ++index) {
        const bool free = !CollectionExtensions::Contains(model.Free, index);
        const bool premium = model.HasPass && !CollectionExtensions::Contains(model.Prem, index);
        const bool premium2 = model.HasPass2 && !CollectionExtensions::Contains(model.Prem2, index);
        if (free || premium || premium2) {
            return index;
        }
    }
    // Level is at least LevelCount here, which is how CollectReward tells an extra reward from a
    // ladder index.
    if (model.Level >= count && IsExtraRewardAvailable() && IsExtraRewardUnlocked()) {
        return model.Level;
    }
    return -1;
}

bool BattlePassComponent::IsRewardCollected(int32_t id, BattlePassRewardType type) const {
    return CollectionExtensions::Contains(Track(type), id);
}

Ref<ReceivedRewards> BattlePassComponent::CollectReward(int32_t index, BattlePassRewardType type) {
    SendCollectEvent(index, type);
    if (index < Settings().LevelCount()) {
        std::vector<int32_t>& track = Track(type);
        if (CollectionExtensions::Contains(track, index)) {
            return nullptr;
        }
        const Ref<IReward> reward = TrackReward(index, type);
        track.push_back(index);
        return Resources().CollectRewards(reward, Source);
    }
    if (!IsExtraRewardUnlocked() || !IsExtraRewardAvailable()) {
        return nullptr;
    }
    Data().Extra += 1;
    return Resources().CollectRewards(Settings().ExtraReward, Source);
}

Ref<ReceivedRewards> BattlePassComponent::CollectAllReward() {
    Model& model = Data();
    RewardList taken;
    const int32_t reached = std::min(model.Level, Settings().LevelCount());
    for (int32_t index = 0; index < reached; ++index) {
        for (const BattlePassRewardType type :
             {BattlePassRewardType::Free, BattlePassRewardType::Premium, BattlePassRewardType::Premium2}) {
            if (!OwnsTrack(type) || IsRewardCollected(index, type)) {
                continue;
            }
            SendCollectEvent(index, type);
            if (const Ref<IReward> reward = TrackReward(index, type)) {
                taken.push_back(reward);
            }
            // Marked even when the level has no reward on this track; otherwise GetRewardIndex
            // would keep offering it.
            Track(type).push_back(index);
        }
    }
    // Each round raises Extra, which moves the threshold on and counts towards
    // ExtraRewardMaxCount, so the loop ends.
    while (IsExtraRewardUnlocked() && IsExtraRewardAvailable()) {
        taken.push_back(Settings().ExtraReward);
        model.Extra += 1;
    }
    if (taken.empty()) {
        return nullptr;
    }
    RewardsExtension::Validate(taken, Profile(), Source);
    return Resources().CollectRewards(RewardsExtension::Merge(taken), Source, false);
}

bool BattlePassComponent::IsExtraRewardUnlocked() const {
    const Model& model = Data();
    return Settings().HasExtraReward() && (model.HasPass || model.HasPass2) && model.Level >= Settings().LevelCount();
}

bool BattlePassComponent::IsExtraRewardAvailable() const {
    const BattlePassConfig& settings = Settings();
    // Each extra reward taken moves the threshold one level on: a ladder of 30 with 2 taken asks
    // for the points of 32. Ownership is tested by IsExtraRewardUnlocked.
    const int32_t threshold = settings.GetLevelPoints(settings.LevelCount() + Data().Extra);
    return settings.HasExtraReward() && Data().Points >= threshold && !IsExtraRewardCollected();
}

bool BattlePassComponent::IsExtraRewardCollected() const {
    return Data().Extra >= Settings().ExtraRewardMaxCount;
}

int32_t BattlePassComponent::GetExtraRewardAmountPerPoint() const {
    const BattlePassConfig& settings = Settings();
    if (settings.ExtraRewardPoints < 1) {
        return 0;
    }
    const float perPoint =
        static_cast<float>(settings.ExtraRewardAmount()) / static_cast<float>(settings.ExtraRewardPoints);
    // Halves go to the even neighbour: 5 for 2 points gives 2, 7 for 2 gives 4.
    return static_cast<int32_t>(Math::RoundToEven(perPoint));
}

int32_t BattlePassComponent::GetExtraRewardProgress() const {
    const BattlePassConfig& settings = Settings();
    const int32_t ladderEnd = settings.GetLevelPoints(settings.LevelCount() - 1);
    // With the ladder ending at 1000 and 200 points a reward, 1350 points and one taken give 150.
    // Untaken rewards stay in, so this can exceed the cost.
    return std::max(0, Data().Points - ladderEnd - Data().Extra * settings.ExtraRewardPoints);
}

int32_t BattlePassComponent::GetExtraRewardCost() const {
    return Settings().ExtraRewardPoints;
}

void BattlePassComponent::Check() {
    const int32_t most = Settings().LevelCount() + 1;
    // The work is in the condition. It stops when no level is gained, or after LevelCount + 1
    // levels, whatever the thresholds are.
    for (int32_t gained = 0; gained < most && AddPoints(0); ++gained) {
    }
}

void BattlePassComponent::MarkPointsSeen() {
    NotSeenPoints = 0;
}

const PurchasePassConfig* BattlePassComponent::GetPurchaseConfig(BattlePassRewardType type) {
    return Settings().GetPurchaseConfig(type, HasSale());
}

Ref<IPurchaseProduct> BattlePassComponent::PurchaseProduct() const {
    return ProfileComponentWithModel::Config();
}

void BattlePassComponent::SetOwned(BattlePassRewardType type) {
    Buy(type);
}

const BattlePassConfig& BattlePassComponent::Settings() const {
    static const Ref<BattlePassConfig> empty = New<BattlePassConfig>();
    const Ref<BattlePassConfig>& config = ProfileComponentWithModel::Config();
    return config ? *config : *empty;
}

void BattlePassComponent::AddLevel(int32_t count) {
    Model& model = Data();
    model.Level += count;
    model.Points = std::max(model.Points, Settings().GetLevelPoints(model.Level - 1));
    if (count > 0) {
        Achievements::BattlePassLevelUp::Data record;
        record.Level = model.Level;
        Achievements().ProcessData(record, 1);
    }
    Statistics().UpdateValues();
}

std::vector<int32_t>& BattlePassComponent::Track(BattlePassRewardType type) {
    // The const reference selects the const overload; without it this would call itself. The cast
    // is valid because the object is not const here.
    const auto& self = *this;
    return const_cast<std::vector<int32_t>&>(self.Track(type));
}

const std::vector<int32_t>& BattlePassComponent::Track(BattlePassRewardType type) const {
    switch (type) {
    case BattlePassRewardType::Free:
        return Data().Free;
    case BattlePassRewardType::Premium:
        return Data().Prem;
    case BattlePassRewardType::Premium2:
        return Data().Prem2;
    }
    Throw(Format("type: {0} is no reward track", static_cast<int32_t>(type)));
}

void BattlePassComponent::SendCollectEvent(int32_t index, BattlePassRewardType type) const {
    if (type != BattlePassRewardType::Free) {
        return;
    }
    // Reports indexes 0, 4, 9, 14 and so on: the first level and every fifth.
    if (index != 0 && (index + 1) % 5 != 0) {
        return;
    }
    Analytics::SendEvent(Source, Json::MakeObject({{"DayToFinish", RemainSeconds() / SecondsPerDay},
                                                   {"Type", Settings().AnalyticsName},
                                                   {"Number", index}}));
}

Ref<IReward> BattlePassComponent::TrackReward(int32_t index, BattlePassRewardType type) const {
    const IBattlePassLevelReward* level = Settings().GetLevelRewards(index);
    if (!level) {
        return nullptr;
    }
    return level->Reward(type);
}

}
