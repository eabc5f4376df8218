/*
 * Runs the metro: a timed climb over a branching map where one node is fought in each row.
 * TryStartNewRun stamps the run, and that timestamp seeds the map, the rewards and the arenas, so
 * they can be worked out again at will and need no saving. SelectNode sets the column, Start
 * launches the arena for it, and the arena calls OnEndLevel back to pay out and extend the path.
 * Most queries go through EffectiveRow, which also covers replays of the last row.
 */
#include "meta/campaign/stage_modes/metro/MetroComponent.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/SeedMixer.h"
#include "meta/campaign/stage_modes/StageModeComponentCore.h"
#include "meta/campaign/stage_modes/metro/MetroMapGenerator.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

// The stored state of a run. The map is left out because it is generated again from
// StartTimestamp.
DESCRIBE(MetroComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Tickets);
    FIELD(StartTimestamp);
    FIELD(Path);
    FIELD(Selected);
    FIELD(StartLevel);
    FIELD(PowerCoeff);
    FIELD(RecentLevels);
}

PROFILE_COMPONENT_WITH_MODEL(Metro, MetroComponent, "Metro");

namespace {

constexpr int SecondsInDay = 86400;

// Only the first level's info is looked at, as GetArena makes arenas with a single one. The event
// gets "unknown" when there is no arena or no spawn name.
std::string ShownSpawnName() {
    const Ref<ArenaConfig>& arena = BattleLauncher::ArenaConfig;
    if (!arena || arena->Infos.empty() || arena->Infos.front().Spawn.empty()) {
        return "unknown";
    }
    return arena->Infos.front().Spawn;
}

std::string ShownLandscape() {
    const Ref<ArenaConfig>& arena = BattleLauncher::ArenaConfig;
    return arena && !arena->Infos.empty() ? arena->Infos.front().Landscape : std::string();
}

}

const FeatureConfig* MetroComponent::Feature() const {
    return Config()->Feature.Get();
}

int MetroComponent::FreeAttempts() const {
    return Config()->FreeAttempts;
}

MetaResourceConfig* MetroComponent::Ticket() const {
    return Config()->Ticket.Get();
}

std::vector<Ref<IReward>> MetroComponent::GetRewards() {
    return GetRewards(EffectiveRow(), Data().Selected);
}

// Rows count from 0 inside and from 1 on screen: row 2 of 10 reads "3/10".
std::string MetroComponent::StageText() const {
    return std::to_string(EffectiveRow() + 1) + "/" + std::to_string(TotalRows());
}

bool MetroComponent::Unlocked() const {
    return Config()->Feature && Config()->Feature->IsUnlocked();
}

void MetroComponent::GetTicketByAds(std::function<void(bool)> onAdsShown) {
    // No ad is shown in this mode, so the caller is told at once that it failed.
    if (onAdsShown) {
        onAdsShown(false);
    }
}

// Finds the next local midnight and counts the seconds to it. With a UTC offset of 3600 and a
// timestamp of 86400, local time is 90000, one hour into day 1. The next midnight is 172800 local
// or 169200 in UTC, which leaves 82800 seconds, or 23 hours. Exactly at midnight the result is a
// whole day and not 0.
int MetroComponent::GetRefillRemainTime() {
    const int localNow = TimeComponent::TimestampWithUtcOffset();
    const int midnight = (localNow / SecondsInDay + 1) * SecondsInDay - TimeComponent::UtcOffset();
    return midnight - TimeComponent::Timestamp();
}

// Free tickets and the ticket resource form one balance, and SpendTicket can draw on both.
int MetroComponent::GetTickets() {
    const int resource = Config()->Ticket ? Resources().GetResourceCount(Config()->Ticket.Get()) : 0;
    return Data().Tickets + resource;
}

int MetroComponent::GetRemainingTime() const {
    // A timestamp below 1 means that no run was ever started, which reads the same as one that has
    // run out.
    if (Data().StartTimestamp < 1) {
        return 0;
    }
    return std::max(0, Data().StartTimestamp + Config()->RunDurationSeconds - TimeComponent::Timestamp());
}

// During a replay the row to play is the last one again: with 10 rows that is row 9. Code that
// needs the row being fought uses this and not CurrentRow.
int MetroComponent::EffectiveRow() const {
    return IsLastStageReplay() ? TotalRows() - 1 : CurrentRow();
}

const MetroMap& MetroComponent::Map() {
    // Generated on first use and kept until TryStartNewRun drops it. References and node pointers
    // taken from the map must not be held across a new run.
    if (!CachedMap) {
        MetroMapGenerator generator;
        CachedMap = generator.Generate(*Config(), Data().StartTimestamp);
    }
    return *CachedMap;
}

bool MetroComponent::TryStartNewRun() {
    // A run with even one second left is kept, so calling this again during a run changes nothing.
    if (GetRemainingTime() >= 1) {
        return false;
    }
    Model& model = Data();
    model.StartTimestamp = TimeComponent::Timestamp();
    model.Selected = 0;
    model.Path.clear();
    model.StartLevel = MainChain().Level();
    model.RecentLevels.clear();
    // The cached map was built from the old timestamp. Left in place, it would show the last run's
    // nodes while rewards and arenas already follow the new one.
    CachedMap = nullptr;
    Analytics::SendEvent("MetroStart", Json::MakeObject({{"MainChainLevel", model.StartLevel},
                                                         {"PlayerPower", MainChainComponent::HeroPower()}}));
    return true;
}

/// The node's one reward, drawn from its tier's pool on a seed of its place and the run.
std::vector<Ref<IReward>> MetroComponent::GetRewards(int row, int column) const {
    const MetroRewardTierConfig* tier = Config()->GetTierConfig(Config()->GetRewardTier(row));
    if (!tier || tier->Rewards.empty()) {
        return {};
    }
    // The factor of 100 keeps the nodes' seeds apart while columns stay below 100. In a run
    // stamped 1000, row 2 and column 1 give 1201. The same node so shows the same reward before
    // the battle and pays it afterwards.
    SystemRandom random(SeedMixer::Mix(column + row * 100 + Data().StartTimestamp));
    const Ref<IReward>& reward = tier->Rewards[random.NextInt(static_cast<int>(tier->Rewards.size()))];
    if (!reward) {
        return {};
    }
    // A copy goes out, so that changes made to the reward do not reach the config's pool.
    return {reward->Copy()};
}

std::vector<Ref<IReward>> MetroComponent::GetRewards(const MetroMapNode* node) const {
    return node ? GetRewards(node->Row, node->Column) : std::vector<Ref<IReward>>{};
}

std::vector<const MetroMapNode*> MetroComponent::GetAvailableNodes() {
    std::vector<const MetroMapNode*> nodes;
    const int row = EffectiveRow();
    // A row past the end of the map has no nodes, so the result is empty and nothing is indexed.
    if (row >= static_cast<int>(Map().Rows.size())) {
        return nodes;
    }
    for (const MetroMapNode& node : Map().Rows[row]) {
        if (IsNodeAvailable(node.Row, node.Column)) {
            nodes.push_back(&node);
        }
    }
    return nodes;
}

MetroNodeState MetroComponent::GetNodeState(int row, int column) {
    const std::vector<int>& path = Data().Path;
    const int current = CurrentRow();
    // This has to come first: in a replay the final node is already on the path, and the row tests
    // below would not report it as open to play.
    if (IsLastStageReplay() && row == TotalRows() - 1 && column == path[row]) {
        return MetroNodeState::Available;
    }
    if (row > current) {
        return MetroNodeState::Unavailable;
    }
    if (row < current) {
        return column == path[row] ? MetroNodeState::Completed : MetroNodeState::Unavailable;
    }
    // The first row has no row before it to be connected with, so each of its columns is open.
    if (row == 0) {
        return MetroNodeState::Available;
    }
    // In the current row only the nodes linked from the last one on the path are open. If that
    // node has connections 1 and 2, columns 1 and 2 are available and column 0 is not.
    const MetroMapNode* previous = Map().GetNode(row - 1, path[row - 1]);
    if (previous && std::count(previous->Connections.begin(), previous->Connections.end(), column) > 0) {
        return MetroNodeState::Available;
    }
    return MetroNodeState::Unavailable;
}

MetroNodeState MetroComponent::GetLineUIState(int fromRow, int fromColumn, int toColumn) {
    const MetroMapNode* node = Map().GetNode(fromRow, fromColumn);
    if (fromRow > CurrentRow() || !node) {
        return MetroNodeState::Unavailable;
    }
    const bool connected = std::count(node->Connections.begin(), node->Connections.end(), toColumn) > 0;
    // Lines can only light up from a node that was won, and only along a connection that the map
    // has.
    if (GetNodeState(fromRow, fromColumn) != MetroNodeState::Completed || !connected) {
        return MetroNodeState::Unavailable;
    }
    // The line leads into the row that is to be played now, so it is a choice still open. Lines
    // between earlier rows count as completed only when the path took them.
    if (EffectiveRow() == fromRow + 1) {
        return MetroNodeState::Available;
    }
    const std::vector<int>& path = Data().Path;
    const int next = fromRow + 1;
    if (next < static_cast<int>(path.size()) && toColumn == path[next]) {
        return MetroNodeState::Completed;
    }
    return MetroNodeState::Unavailable;
}

void MetroComponent::SelectNode(int row, int column) {
    // A column that can't be played is ignored, and the earlier choice stays.
    if (IsNodeAvailable(row, column)) {
        Data().Selected = column;
    }
}

std::vector<Ref<IReward>> MetroComponent::GetLastCompletedNodeRewards() {
    const std::vector<int>& path = Data().Path;
    // A replay pays for the final node on the path; otherwise it is the node in the row before the
    // current one. A run with no row won yet has nothing to pay.
    if (IsLastStageReplay()) {
        const int last = TotalRows() - 1;
        return GetRewards(last, path[last]);
    }
    if (CurrentRow() < 1) {
        return {};
    }
    return GetRewards(Map().GetNode(CurrentRow() - 1, path.back()));
}

void MetroComponent::ResetAttempts() {
    // Refills only from zero and never stacks: with 3 free attempts, 0 tickets become 3, while 1
    // ticket stays 1.
    if (Config() && Data().Tickets == 0) {
        Data().Tickets = Config()->FreeAttempts;
    }
}

bool MetroComponent::NeedShowNotification(bool byAds) {
    if (!Unlocked()) {
        return false;
    }
    // Without a run any ticket is worth a mark, whatever byAds says. During a run the ads variant
    // stays quiet, and the plain one also needs a node that can be played.
    if (GetRemainingTime() < 1) {
        return GetTickets() > 0;
    }
    return !byAds && GetTickets() > 0 && !GetAvailableNodes().empty();
}

/// The enemies of the next row: the run's start level raised row by row, shown a few levels stronger.
ArenaConfig::ScaleConfig MetroComponent::GetScaleConfig() {
    Model& model = Data();
    // The power coefficient and the start level are filled in on first need and stored, so later
    // calls in the run measure against the same values even when the hero has grown.
    if (model.PowerCoeff <= 0.0f) {
        model.PowerCoeff = Equip().GetPowerCoeff();
    }
    if (model.StartLevel < 1) {
        model.StartLevel = MainChain().Level();
    }
    const int powerLevel = Config()->CalculatePowerLevel(EffectiveRow(), model.StartLevel);
    const float powerCoeff = std::max(model.PowerCoeff, 1.0f);
    ArenaConfig::ScaleConfig scale =
        ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, powerLevel, true, -1.0f, powerCoeff, 0);
    // Only the number shown to the player uses the raised level; the enemies themselves are scaled
    // from powerLevel above.
    scale.PowerUI = MainChain().GetEnemyPower(powerLevel + Config()->PowerUIStep) * powerCoeff;
    return scale;
}

/// The same node of the same run always gets the same level and anomaly, in the popup and in the battle.
Ref<ArenaConfig> MetroComponent::GetArena() {
    const int row = EffectiveRow();
    const ArenaConfig::ScaleConfig scale = GetScaleConfig();
    const std::vector<const LevelPreset*> candidates = GetAvailableLevels(Config()->GetLevelsForRow(row));
    // One generator serves the level first and the anomaly second. Another draw in between, or a
    // change of order, would give the nodes of a running run different battles.
    SystemRandom random(SeedMixer::Mix(Data().StartTimestamp + row * 100 + Data().Selected));
    ArenaInfo info;
    if (!candidates.empty()) {
        info = candidates[random.NextInt(static_cast<int>(candidates.size()))]->GetArenaInfo();
    }
    std::vector<std::string> features;
    // Each feature id goes in once, and the drawn anomaly below is also left out when the general
    // features already have it.
    for (const std::string& id : Config()->GeneralFeatures.GetFeatureIds()) {
        if (std::find(features.begin(), features.end(), id) == features.end()) {
            features.push_back(id);
        }
    }
    if (row >= Config()->AnomalyStartRow) {
        const std::optional<std::string> anomaly = Config()->SelectAnomaly(random);
        if (anomaly && std::find(features.begin(), features.end(), *anomaly) == features.end()) {
            features.push_back(*anomaly);
        }
    }
    info.FeatureIds = std::move(features);
    std::vector<ArenaInfo> levels;
    levels.push_back(std::move(info));
    const Ref<ArenaConfig> arena = ArenaGenerator().CreateArena(
        game::BattleType::Metro, std::move(levels), scale, [metro = Handle<MetroComponent>(this)](Battle& battle) {
            return metro ? metro->OnEndLevel(battle) : std::vector<Ref<IDroppedReward>>{};
        });
    arena->HeroInitAction = Config()->HeroInitAction;
    return arena;
}

/// The levels whose landscape was not among the last won ones; all of them when that leaves none.
std::vector<const LevelPreset*> MetroComponent::GetAvailableLevels(const std::vector<LevelPreset>& levels) const {
    std::vector<const LevelPreset*> all;
    for (const LevelPreset& level : levels) {
        all.push_back(&level);
    }
    const std::vector<std::string>& recent = Data().RecentLevels;
    // A window below 2 turns the check against repeats off.
    if (Config()->LevelRepeatWindow < 2 || recent.empty()) {
        return all;
    }
    std::vector<const LevelPreset*> fresh;
    for (const LevelPreset* level : all) {
        if (std::find(recent.begin(), recent.end(), level->GetArenaInfo().Landscape) == recent.end()) {
            fresh.push_back(level);
        }
    }
    return fresh.empty() ? all : fresh;
}

void MetroComponent::RecordRecentLevel(const std::string& name) {
    const int window = Config()->LevelRepeatWindow;
    if (window < 2 || name.empty()) {
        return;
    }
    std::vector<std::string>& recent = Data().RecentLevels;
    recent.push_back(name);
    // The oldest names go first, and one fewer than the window is kept: a window of 3 remembers 2
    // landscapes, so with enough choice a landscape can return on the third win.
    while (static_cast<int>(recent.size()) > window - 1) {
        recent.erase(recent.begin());
    }
}

// The meta hook is called before GetArena, so that whatever it prepares is in place when the arena
// is made.
void MetroComponent::Start() {
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(game::BattleType::Metro);
    }
    BattleLauncher::SetBattleSettings(GetArena());
    Game::StartBattle(true);
}

/// The ticket resource when there is one, else a free ticket; the balance is looked at first, so that a free ticket
/// pays without the resource's buy offer.
bool MetroComponent::SpendTicket() {
    MetaResourceTicketConfig* ticket = Config()->Ticket.Get();
    if (ticket && Resources().GetResourceCount(ticket) >= 1 && Resources().SubstractResource(ticket, 1, Name)) {
        return true;
    }
    if (Data().Tickets < 1) {
        return false;
    }
    Data().Tickets -= 1;
    return true;
}

void MetroComponent::FastComplete() {
    // The ticket is taken before anything is paid, and without one nothing happens. The path stays
    // as it is, since the reward is that of a node already won.
    if (!SpendTicket()) {
        return;
    }
    Analytics::SendEvent("MetroFastReward", Json::MakeObject({{"Stage", EffectiveRow()}}));
    const Ref<ReceivedRewards> received = Resources().CollectRewards(GetLastCompletedNodeRewards(), Name, true);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    ReportLevelCompleted(true);
}

// Called by the arena when its battle ends. A loss is reported to the achievements and the
// analytics but costs no ticket and leaves the run unchanged, so the same node can be tried again.
std::vector<Ref<IDroppedReward>> MetroComponent::OnEndLevel(Battle& battle) {
    const bool win = battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    ReportLevelCompleted(win);
    // Both are read before the path and the selection change below, so the reward, the events and
    // the completion check all speak of the node just fought.
    const bool replay = IsLastStageReplay();
    const int row = EffectiveRow();
    std::vector<Ref<IDroppedReward>> dropped;
    if (!win) {
        SendEndEvent("Fail", row);
        return dropped;
    }
    Model& model = Data();
    SpendTicket();
    for (const Ref<IReward>& reward : GetRewards(row, model.Selected)) {
        dropped.push_back(reward);
    }
    SendEndEvent("Win", row);
    RecordRecentLevel(ShownLandscape());
    model.PowerCoeff = Equip().GetModePowerCoeff(model.PowerCoeff);
    // The last row is on the path already during a replay; adding it again would make the path
    // longer than the map.
    if (!replay) {
        model.Path.push_back(model.Selected);
    }
    // A negative column matches no node, so the next row starts without a choice until SelectNode
    // makes one. With 5 columns the value is -5.
    model.Selected = -Config()->MapColumns;
    // Sent once for a run, on the first win of the last row, as replays are left out.
    if (row >= TotalRows() - 1 && !replay) {
        Analytics::SendEvent("MetroComplete", Json::MakeObject({{"MainChainLevel", MainChain().Level()}}));
    }
    return dropped;
}

void MetroComponent::SendEndEvent(const std::string& suffix, int row) const {
    const float heroPower = StageModeComponentCore::HeroPower();
    const float enemyPower = StageModeComponentCore::ShownEnemyPower();
    Json parameters = Json::MakeObject({{"Stage", row},
                                        {"PowerDiff", StageModeComponentCore::PowerDiff(heroPower, enemyPower)},
                                        {"MyPowerBigger", enemyPower < heroPower}});
    // The spawn name goes only with wins. The suffix also completes the event's name, so it has to
    // be spelled exactly "Win" for this to match.
    if (suffix == "Win") {
        parameters.Set("Spawn", ShownSpawnName());
    }
    Analytics::SendEvent(std::string(Name) + suffix, parameters);
}

// A fast completion passes through here as a win too, so it counts for the achievements like a
// battle won.
void MetroComponent::ReportLevelCompleted(bool win) {
    Achievements::LevelCompleted completed;
    completed.Type = game::BattleType::Metro;
    completed.Win = win;
    Achievements().ProcessData(completed, 1);
}

}
