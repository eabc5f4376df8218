/*
 * Turns counts from the campaign, equipment, mine, roguelike chain and its own saved counters into
 * claimable levels and ranks. UpdateValues compares a fresh GetStatistic with the stored progress
 * and passes growth on to the leagues. Claim spends that progress on a level and a point, and
 * ClaimRank spends points on a rank. Both answer null only when nothing was claimed. Campaign
 * results are kept apart from this, as short strings of wins and losses for analytics.
 */
#include "meta/statistics/StatisticsComponent.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/statistics/IMiningLevel.h"
#include "presentation/localisation/Localization.h"

#include <algorithm>

namespace game {

DESCRIBE(StatisticsComponent::Statistic) {
    FIELD(Power);
    FIELD(Level);
    FIELD(Zombie);
    FIELD(TaskCompleted);
    FIELD(MiningLevel);
    FIELD(EvilLand);
}

DESCRIBE(StatisticsComponent::StatisticsProgress) {
    FIELD(Id);
    FIELD(Value);
    FIELD(Start);
    FIELD(Level);
}

DESCRIBE(StatisticsComponent::Stats) {
    FIELD(Zombie);
    FIELD(TaskCompleted);
}

DESCRIBE(StatisticsComponent::AnalyticsUserProperties) {
    FIELD(FailsCurrent);
    FIELD(Fails);
    FIELD(Attempts);
}

// Only this model is saved. The copy of the properties last sent lies outside it and starts from
// defaults with each new component.
DESCRIBE(StatisticsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Rank);
    FIELD(Points);
    FIELD(Progress);
    FIELD(Common);
    FIELD(UserProperties);
}

PROFILE_COMPONENT_WITH_MODEL(Statistics, StatisticsComponent, "Statistics");

namespace {

constexpr const char* RewardsSource = "Statistics";
// The analytics names "FailsIn20Level" and "FailsIn20Attempts" repeat this number, so they belong
// together when it changes.
constexpr std::size_t KeptAttempts = 20;

bool CopyIfDiffers(int& to, int from) {
    if (to == from) {
        return false;
    }
    to = from;
    return true;
}

// Dropping one entry is enough because the caller adds one at a time: the 21st entry pushes out
// the oldest.
void KeepLast(std::string& entries) {
    if (entries.size() > KeptAttempts) {
        entries.erase(0, 1);
    }
}

// In Attempts a '0' is a lost battle; in Fails it is a level that was won only after a loss.
int CountLosses(const std::string& entries) {
    return static_cast<int>(std::ranges::count(entries, '0'));
}

}

int StatisticsComponent::Statistic::Item(StatisticType type) const {
    switch (type) {
    case StatisticType::Level:
        return Level;
    case StatisticType::Power:
        return Power;
    case StatisticType::Zombie:
        return Zombie;
    case StatisticType::Tasks:
        return TaskCompleted;
    case StatisticType::Mining:
        return MiningLevel;
    case StatisticType::EvilLand:
        return EvilLand;
    default:
        return 0;
    }
}

// The results are joined with |=, which evaluates its right side every time. A short-circuiting ||
// would stop copying after the first difference.
bool StatisticsComponent::Statistic::From(const Statistic& other) {
    bool changed = CopyIfDiffers(Power, other.Power);
    changed |= CopyIfDiffers(Level, other.Level);
    changed |= CopyIfDiffers(Zombie, other.Zombie);
    changed |= CopyIfDiffers(TaskCompleted, other.TaskCompleted);
    changed |= CopyIfDiffers(MiningLevel, other.MiningLevel);
    changed |= CopyIfDiffers(EvilLand, other.EvilLand);
    return changed;
}

std::vector<LeaderboardScore> StatisticsComponent::Statistic::ToList() const {
    return {{"power", Power},
            {"level", Level},
            {"zombie", Zombie},
            {"tasks", TaskCompleted},
            {"mining_level", MiningLevel},
            {"evil_land", EvilLand}};
}

// Growth in campaign level, power, mining and the roguelike chain has no Add method here, so it is
// picked up at moments like this one.
void StatisticsComponent::BeforeMainMenuLoaded() {
    UpdateValues();
}

StatisticsComponent::Statistic StatisticsComponent::GetStatistic() const {
    Statistic statistic;
    statistic.Level = MainChain().Level();
    // Without hero stats the power stays 0, which UpdateValues treats as no growth.
    if (const Ref<HeroStatsFromMeta>& stats = Equip().Stats()) {
        statistic.Power = stats->Power;
    }
    statistic.Zombie = Data().Common.Zombie;
    statistic.TaskCompleted = Data().Common.TaskCompleted;
    // Counts the stages before the current one: at stage 5 the statistic is 4.
    statistic.EvilLand = RollbackChain().Stage() - 1;
    statistic.MiningLevel = SlotAs<IMiningLevel>(ProfileSlot::Mining).Level();
    return statistic;
}

// Value is a high-water mark. If power goes from 100 to 80 and then to 120, the drop is ignored
// and the later rise adds 20, not 40, so swapping equipment back and forth feeds the leagues
// nothing. A new entry starts at 0, so its first growth is the whole current value.
void StatisticsComponent::UpdateValues() {
    if (!Config()) {
        return;
    }
    const Statistic current = GetStatistic();
    for (const StatisticType type : Config()->Types) {
        StatisticsProgress& progress = FindOrAddProgress(type);
        const int delta = current.Item(type) - progress.Value;
        if (delta <= 0) {
            continue;
        }
        progress.Value = current.Item(type);
        League().AddStatisticsValue(type, delta);
    }
}

void StatisticsComponent::AddTask(int count) {
    Data().Common.TaskCompleted += count;
    UpdateValues();
}

void StatisticsComponent::AddBattleStatistics(int kills) {
    Data().Common.Zombie += kills;
    UpdateValues();
}

// Two losses and then a win add "001" to Attempts and a single "0" to Fails; a win at the first
// try adds "1" to both.
void StatisticsComponent::EndMainChainLevel(bool win) {
    AnalyticsUserProperties& properties = Data().UserProperties;
    if (win) {
        // Must read FailsCurrent before the next line resets it for the following level.
        properties.Fails += properties.FailsCurrent > 0 ? "0" : "1";
        properties.FailsCurrent = 0;
        properties.Attempts += "1";
    } else {
        properties.FailsCurrent += 1;
        properties.Attempts += "0";
    }
    KeepLast(properties.Fails);
    KeepLast(properties.Attempts);
}

// The reference points into the Progress vector and may dangle once another entry is added, so
// take it anew for each type.
StatisticsComponent::StatisticsProgress& StatisticsComponent::FindOrAddProgress(StatisticType type) {
    if (StatisticsProgress* progress = FindProgress(type)) {
        return *progress;
    }
    return Data().Progress.emplace_back(StatisticsProgress{.Id = type});
}

StatisticsComponent::StatisticsProgress* StatisticsComponent::FindProgress(StatisticType type) {
    const auto found = std::ranges::find(Data().Progress, type, &StatisticsProgress::Id);
    return found == Data().Progress.end() ? nullptr : &*found;
}

int StatisticsComponent::GetRequiredAmount(StatisticType type, int level) const {
    if (!Config()) {
        return 0;
    }
    return Config()->GetRequiredAmount(type, level);
}

// Claims one level per call and keeps the surplus. With Value 25, Start 0 and a target of 10,
// Start moves to 10; if the next target is 15, a second call succeeds as well.
Ref<ReceivedRewards> StatisticsComponent::Claim(StatisticType type) {
    // Comes before FindProgress, both to count the latest growth and because it may add entries,
    // which could invalidate the pointer.
    UpdateValues();
    StatisticsProgress* progress = FindProgress(type);
    if (!progress) {
        return nullptr;
    }
    const int required = GetRequiredAmount(type, progress->Level);
    // A missing target is never reached: a level of no amount would be claimed again and again.
    if (required < 1 || progress->Value - progress->Start < required) {
        return nullptr;
    }
    progress->Start += required;
    progress->Level += 1;
    Data().Points += 1;
    // Config is known to exist here: without one the required amount is 0 and the method has
    // already returned.
    return Grant(Config()->ClaimReward);
}

// Judges the stored progress only, by the same test as Claim. Growth not yet recorded by
// UpdateValues does not show here, though Claim would count it.
bool StatisticsComponent::CanUpgradeStatistics() const {
    return std::ranges::any_of(Data().Progress, [this](const StatisticsProgress& progress) {
        const int required = GetRequiredAmount(progress.Id, progress.Level);
        return required >= 1 && progress.Value - progress.Start >= required;
    });
}

int StatisticsComponent::RequiredPoints() const {
    if (!Config()) {
        return 0;
    }
    return Config()->GetReqiredAchievements(Data().Rank);
}

// Needs a config, which ClaimRank ensures through RequiredPoints. With 3 start lists and a cycle
// of 2, ranks 0 to 2 use the start lists, rank 3 takes cycle entry 0, rank 4 entry 1 and rank 5
// entry 0 again.
Ref<RewardsList> StatisticsComponent::RankUpRewardsFor(int rank) const {
    const std::vector<Ref<RewardsList>>& start = Config()->RankUpStartRewards;
    if (rank < static_cast<int>(start.size())) {
        return start[rank];
    }
    const std::vector<Ref<RewardsList>>& cycle = Config()->RankUpRewards;
    if (cycle.empty()) {
        return nullptr;
    }
    const int index = (rank - static_cast<int>(start.size())) % static_cast<int>(cycle.size());
    return cycle[index];
}

Ref<ReceivedRewards> StatisticsComponent::ClaimRank() {
    const int required = RequiredPoints();
    if (required < 1 || Data().Points < required) {
        return nullptr;
    }
    // Looked up before the rank rises, as the lists are indexed by the rank being left.
    const Ref<RewardsList> rewards = RankUpRewardsFor(Data().Rank);
    Data().Rank += 1;
    // Points beyond the price stay and count toward the next rank: 12 points at a price of 10
    // leave 2.
    Data().Points -= required;
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("newRank", Data().Rank);
    parameters.Set("league", GetLeague(Data().Rank));
    Analytics::SendEvent("ProfileRankUp", parameters);
    return Grant(rewards);
}

Ref<ReceivedRewards> StatisticsComponent::Grant(const Ref<RewardsList>& rewards) {
    Ref<ReceivedRewards> received;
    if (rewards) {
        received = Resources().CollectRewards(rewards->Rewards, RewardsSource, true);
    }
    // A claim that took place is never answered with none, which would read as a target not met.
    return received ? received : New<ReceivedRewards>();
}

bool StatisticsComponent::CanUpgradeRank() const {
    const int required = RequiredPoints();
    return required >= 1 && Data().Points >= required;
}

// Not capped at 1: 15 points of 10 give 1.5 while a rank waits to be claimed. With no price it is
// 0, which also avoids dividing by zero.
float StatisticsComponent::RankProgress() const {
    const int required = RequiredPoints();
    if (required < 1) {
        return 0.0f;
    }
    return static_cast<float>(Data().Points) / static_cast<float>(required);
}

std::string StatisticsComponent::RankProgressText() const {
    return engine::Format("{0}/{1}", Data().Points, RequiredPoints());
}

int StatisticsComponent::GetLeague(int rank) const {
    if (!Config()) {
        return 0;
    }
    return Config()->GetLeague(rank);
}

// League 3 with number 2 gives the localized text of "Rank3" followed by " 2".
std::string StatisticsComponent::GetRankName(int rank) const {
    if (!Config()) {
        return {};
    }
    const std::string league = Localization::Get(engine::Format("Rank{0}", GetLeague(rank)));
    return league + engine::Format(" {0}", Config()->GetRankInLeague(rank));
}

Ref<Sprite> StatisticsComponent::GetRankIcon(int rank) const {
    return League().GetLeagueIcon(GetLeague(rank));
}

// Compares with what was last handed over and updates that copy at once, so a caller that drops
// the properties will not get them again until they change. The strings are compared whole but
// sent as a count of zeros: "0101" is sent as 2.
bool StatisticsComponent::AddAnalyticsUserProperties(engine::Json& properties) {
    const AnalyticsUserProperties& current = Data().UserProperties;
    bool changed = false;
    if (current.FailsCurrent != _sentProperties.FailsCurrent) {
        _sentProperties.FailsCurrent = current.FailsCurrent;
        properties.Set("FailsInCurrentLevel", current.FailsCurrent);
        changed = true;
    }
    if (current.Fails != _sentProperties.Fails) {
        _sentProperties.Fails = current.Fails;
        properties.Set("FailsIn20Level", CountLosses(current.Fails));
        changed = true;
    }
    if (current.Attempts != _sentProperties.Attempts) {
        _sentProperties.Attempts = current.Attempts;
        properties.Set("FailsIn20Attempts", CountLosses(current.Attempts));
        changed = true;
    }
    return changed;
}

}
