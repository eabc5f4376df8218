/*
 * Runs the main campaign from the start of a level to its settlement. StartLevel takes the energy,
 * GetArenaConfig builds the arena and gives it OnEndLevel as its end action, and EndLevel later
 * calls the arena's end action, gathers the rewards and grants them. The saved model carries the
 * level, the enemy scale and the win and loss counters between these steps; a win moves them on
 * together. Load has to settle the level before GameStart, because the first scale depends on it.
 * Much of the order in the ending code matters, since a win changes the level that the events and
 * rewards are looked up by.
 */
#include "meta/campaign/main_chain/MainChainComponent.h"

#include "battle/behaviours/vocabulary/proxy/UltimateRuleActions.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/bridge/BattleDebugStartUI.h"
#include "meta/campaign/main_chain/BattleAchievementsReport.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/BattleAchievements.h"
#include "meta/quests/achievements/ProgressAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shouts/HeroShoutsComponent.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

DESCRIBE(MainChainComponent::LevelDropRewards) {
    FIELD(Seed);
    FIELD(Roll);
}

DESCRIBE(MainChainComponent::DailyHistoryData) {
    FIELD(CurrentCompletedLevels);
    FIELD(PrevCompletedLevels);
}

DESCRIBE(MainChainComponent::PowerAdjust) {
    FIELD(Power);
}

// These fields are the described progress. SegmentNum is not among them and is worked out again
// from the level, and the gold already paid for a battle is not among them either.
DESCRIBE(MainChainComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Level);
    FIELD(Scale);
    FIELD(PowerCoeff);
    FIELD(WinStrike);
    FIELD(LoseLevelCount);
    FIELD(Drops);
    FIELD(DailyHistory);
    FIELD(PowerAdjust);
}

PROFILE_COMPONENT_WITH_MODEL(MainChain, MainChainComponent, "MainChain");

namespace {

// Battle::Config must be set before this is called; GameStart and CheatSetLevel check it before
// they fit a scale.
const EnemyPowerConfig& EnemyPower() {
    return *Battle::Config->EnemyPower();
}

}

/// Saves made before the campaign kept its level in the preferences carry it there; it is taken over once.
void MainChainComponent::Load() {
    const int keptLevel = Prefs().GetInt(OlderSaveLevelKey, 1);
    // Only a level still at 1 gives way to the older one: 1 with a kept 37 becomes 37, while 40
    // with a kept 37 stays 40.
    if (Data().Level == 1 && keptLevel > 1) {
        Data().Level = keptLevel;
    }
    Prefs().RemoveInt(OlderSaveLevelKey);
    // The segment follows from the level, so it is found after the older level has been taken
    // over.
    UpdateSegmentNum();
}

void MainChainComponent::GameStart() {
    // Short-lived profiles of the cloud save start without a battle configuration.
    if (Data().Scale > 0.0f || !Battle::Config) {
        return;
    }
    SetFirstScale();
}

/// The first level starts at the configured power; a player who arrives further on meets enemies of their hero's
/// power.
void MainChainComponent::SetFirstScale() {
    Model& model = Data();
    // A power of 0 is taken as not calculated yet; the fit below needs the real one.
    if (Equip().Stats()->Power == 0) {
        Equip().RecalculateStats(false);
    }
    if (model.Level < 2) {
        model.Scale = EnemyPower().FirstLevelPower;
        return;
    }
    // The power at the first fit is remembered, so a later fit can compare against it.
    if (model.PowerAdjust.Power <= 0.0f) {
        model.PowerAdjust.Power = static_cast<float>(HeroPower());
    }
    // The lower of the remembered and the present power counts. With 800 remembered, a hero of
    // 1000 and a coefficient of 1.6, the scale becomes 800 / 1.6 = 500.
    const float power = std::min(model.PowerAdjust.Power, static_cast<float>(HeroPower()));
    model.Scale = power / GetEquipPowerCoeff(model.Level);
}

// Without a current player the power is 0.
int MainChainComponent::HeroPower() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Equip().Stats()->Power : 0;
}

// Without a current player the coefficient is 1, which leaves a power divided by it unchanged.
float MainChainComponent::GetEquipPowerCoeff(int level) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Equip().GetPowerCoeff(level) : 1.0f;
}

// Gives the enemy power for a level, with -1 for the current one. The current level uses the saved
// scale as it is; another level adds the configured change between the two. The result never falls
// below 1.
float MainChainComponent::GetEnemyPower(int level) const {
    const Model& model = Data();
    if (level == -1) {
        level = model.Level;
    }
    float change = 0.0f;
    if (level != model.Level) {
        const int maxDiff = EnemyPower().MaxLevelDiffForPowerCalculation;
        // Levels far behind are treated as the furthest one allowed: at level 50 with a limit of
        // 10, asking for 30 is answered for 40. Levels ahead are not limited.
        if (model.Level - level > maxDiff) {
            level = model.Level - maxDiff;
        }
        change = EnemyPower().GetScaleChangeFromLevel(model.Level, level);
    }
    return std::max(1.0f, model.Scale + change);
}

/// Unlimited energy is never short, whatever the stock.
bool MainChainComponent::StartLevel(const Ref<ArenaConfig>&, int energy) {
    EnergyComponent& stock = Energy();
    const bool unlimited = stock.GetInfinityRemainTime() > 0;
    // The check comes before the achievement and the payment, so a refused start changes neither.
    if (!unlimited && stock.GetAmount() < energy) {
        stock.ShowBuyPopup();
        Analytics::SendEvent("zero_energy");
        return false;
    }
    Achievements().ProcessData(Achievements::StartMainLevel(), 1);
    // A level that costs nothing leaves the stock untouched.
    if (energy > 0) {
        stock.ConsumeEnergy(energy, "Level");
    }
    return true;
}

// Builds the arena for a level; -1 asks for the player's current level, or level 1 before the game
// is initialised. A scaleLevel of 1 or more sets the enemies' power level directly, without the
// offsets for harder levels.
Ref<ArenaConfig> MainChainComponent::GetArenaConfig(int levelIndex, int scaleLevel, bool isDebugStart) {
    if (levelIndex == -1) {
        levelIndex = Game::Inited() ? Level() : 1;
    }
    std::vector<ArenaInfo> arenas;
    if (isDebugStart) {
        // The debug settings replace levelIndex through the reference, so the backgrounds, level
        // type and power below belong to the debug level.
        arenas = DebugArenas(levelIndex);
    } else {
        arenas = MainLevelGenerator().GetLevel(levelIndex);
    }
    FillBackgrounds(arenas, levelIndex);
    const LevelType levelType = MainLevelGenerator().GetLevelType(levelIndex);
    const int powerLevel = scaleLevel >= 1 ? scaleLevel : PowerLevel(levelIndex, levelType);
    // A coefficient below 1 counts as not set. It is taken for the player's own level, even when
    // another level is being built, and stays in the model for later arenas.
    if (Data().PowerCoeff < 1.0f) {
        Data().PowerCoeff = GetEquipPowerCoeff(Level());
    }
    const float amount = levelType == LevelType::Boss ? -1.0f : 1.0f;
    const ArenaConfig::ScaleConfig scale =
        ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, powerLevel, false, amount, Data().PowerCoeff, 0);
    const BattleType type = isDebugStart ? BattleType::Debug : BattleType::Main;
    // The end action holds a handle to this component and runs when the battle is settled, so the
    // progress it changes is that of the settlement and not of this moment.
    Ref<ArenaConfig> arena = ArenaGenerator().CreateArena(
        type, std::move(arenas), scale, [chain = Handle(this)](Battle& battle) { return chain->OnEndLevel(battle); });
    arena->Drop.MainChainLevel = levelIndex;
    arena->Features->MainChainLevel = levelIndex;
    SetLoreStartMessage(*arena, levelIndex);
    arena->Features->AddNewEnemyFeature();
    AddMythicHelp(*arena);
    return arena;
}

/// A lore or boss level opens with its lore task's line, said by the task's character.
void MainChainComponent::SetLoreStartMessage(ArenaConfig& arena, int levelIndex) const {
    if (!OrderBoard().Config() || !MainLevelGenerator().IsBossOrLoreLevel(levelIndex)) {
        return;
    }
    const OrderBoardConfig::LoreTask* task = OrderBoard().GetLoreTask(levelIndex);
    if (!task || task->StartLevelText.empty()) {
        return;
    }
    arena.StartMessage.Message = Localized(task->StartLevelText);
    // The character is optional; without one only the message is set.
    if (task->Character) {
        arena.StartMessage.CharacterName = task->Character->GetName();
        arena.StartMessage.CharacterIcon = task->Character->Head;
    }
}

/// A player who keeps losing a level gets the mythic ultimates first, and then more often.
void MainChainComponent::AddMythicHelp(ArenaConfig& arena) const {
    const Ref<UltimatesConfig>& ultimates = Battle::Config->Ultimates;
    if (!ultimates) {
        return;
    }
    std::vector<Ref<IUnitAction>>& actions = arena.Features->HeroInitActions;
    // The two helps are independent. With a maximum level of 10 and a loss threshold of 3, one
    // loss at level 5 gives the first bonus only, three losses there give both, and three losses
    // at level 12 give only the multiplier.
    if (LoseLevelCount() > 0 && Level() < ultimates->FirstMythicBonusMaxLevel) {
        actions.push_back(New<UnitActions::BattleProxy::SetCollectableUltimageFirstMythicBonus>());
    }
    if (LoseLevelCount() >= ultimates->LoseCountForMultiplyMythic) {
        const auto multiply = New<UnitActions::BattleProxy::AddCollectableUltimageProbabilityMultiplayerBonus>();
        multiply->Rarity = UltimateRarity::Mythic;
        multiply->Multiplayer = ultimates->LoseMythicMultiplayer;
        actions.push_back(multiply);
    }
}

/// The developers' battle: the default arena with the asked landscape, spawn and features, then the extra arenas. The
/// default arena is that of the first map.
std::vector<ArenaInfo> MainChainComponent::DebugArenas(int& levelIndex) {
    const BattleDebugStartUI::Config debug = BattleDebugStartUI::LoadConfig();
    std::vector<ArenaInfo> arenas = {{.Landscape = "DryFlats", .Spawn = "DryFlats"}};
    if (!debug.Spawn.empty()) {
        arenas[0].Spawn = debug.Spawn;
    }
    if (!debug.Landscape.empty()) {
        arenas[0].Landscape = debug.Landscape;
    }
    // The asked features go to the first arena only; the extra arenas bring their own data.
    arenas[0].FeatureIds = debug.FeatureIds;
    levelIndex = debug.Level;
    for (const LevelPreset& extra : debug.Extra) {
        for (const ArenaInfo& arena : extra.GetData()) {
            arenas.push_back(arena);
        }
    }
    return arenas;
}

/// The last offsets entry strictly below the level moves the harder kinds of level up.
int MainChainComponent::PowerLevel(int levelIndex, LevelType levelType) const {
    const EnemyPowerConfig::LevelOffsetsConfig* offsets = nullptr;
    // A later match replaces an earlier one, so the entries must be in rising order of level. With
    // entries at 10 and 30, level 30 still uses the entry of 10 and level 31 the one of 30; a Hard
    // offset of 3 there makes it 34.
    for (const EnemyPowerConfig::LevelOffsetsConfig& entry : EnemyPower().LevelOffsets) {
        if (entry.Level < levelIndex) {
            offsets = &entry;
        }
    }
    // Levels up to and including the first entry's have no offset.
    if (!offsets) {
        return levelIndex;
    }
    switch (levelType) {
    case LevelType::Hard:
        return levelIndex + offsets->Hard;
    case LevelType::ExtremelyHard:
        return levelIndex + offsets->ExtremelyHard;
    case LevelType::Boss:
        return levelIndex + offsets->Boss;
    default:
        return levelIndex;
    }
}

// Books the result of a campaign level and returns what the level itself pays; drops and collected
// gold are added by EndLevel.
std::vector<Ref<IDroppedReward>> MainChainComponent::OnEndLevel(Battle& battle) {
    const bool win = battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    // The event and the order board come before OnLevelWon and OnLevelLost, which change the level
    // and the loss count. A first loss is therefore sent with 0 fails.
    SendEndLevelEvent(battle, win);
    OrderBoard().CompleteMainChainLevel(battle);
    HeroShouts().SetMoment(win ? HeroShoutMoment::MainLevelsWin : HeroShoutMoment::MainLevelsLoose);
    std::vector<Ref<IReward>> rewards;
    if (win) {
        OnLevelWon(battle, rewards);
        Statistics().AddBattleStatistics(battle.Hero->BattleStats->Kills);
    } else {
        OnLevelLost();
    }
    Statistics().EndMainChainLevel(win);
    Achievements::WinStrike::Data strike;
    strike.Win = win;
    Achievements().ProcessData(strike, 1);
    return {rewards.begin(), rewards.end()};
}

void MainChainComponent::SendEndLevelEvent(Battle& battle, bool win) const {
    // A battle of several arenas is described by its first one.
    const Ref<Arena>& arena = battle.Arenas.empty() ? battle.Arena : battle.Arenas.front();
    if (!arena || !arena->Config) {
        return;
    }
    const ArenaConfig& config = *arena->Config;
    const float heroPower = static_cast<float>(HeroPower());
    const float enemyPower = config.Scale.PowerUI;
    engine::OrderedMap<std::string, Json> data;
    // The difference is cut down to whole hundreds, without its sign: 1234 against 1580 gives 346,
    // sent as 300. The next value tells which side is stronger.
    data["PowerDiff"] = 100 * static_cast<int64_t>(std::trunc(std::fabs(heroPower - enemyPower) / 100.0f));
    data["MyPowerBigger"] = enemyPower < heroPower;
    data["Fails"] = LoseLevelCount();
    // The time is cut down to a multiple of five: 83.7 is sent as 80.
    data["Time"] = 5 * static_cast<int64_t>(std::trunc(battle.Time / 5.0f));
    data["Level"] = Level();
    data["EvolveLevel"] = Evolve().UpgradedLevel();
    if (config.Features) {
        int number = 1;
        for (const Ref<ArenaFeatureConfig>& feature : config.Features->AppliedFeatures) {
            data["Feature" + std::to_string(number)] = std::string(feature->AssetName());
            number += 1;
        }
    }
    // The profile receives the map before it is turned into JSON, so what it adds is sent too.
    Profile().FillAnalyticsData(data, config);
    Json parameters = Json::MakeObject();
    for (const auto& [key, value] : data) {
        parameters.Set(key, value);
    }
    Analytics::SendEvent(win ? "LevelCompleted" : "LevelFailed", parameters);
}

/// The configured rewards are shared by every player's grants, so the level hands out copies.
void MainChainComponent::OnLevelWon(Battle& battle, std::vector<Ref<IReward>>& rewards) {
    Model& model = Data();
    Achievements::CompleteMainLevel completed;
    completed.LevelType = MainLevelGenerator().GetLevelType(model.Level);
    SendAttributionEvents(model.Level);
    for (const Ref<IReward>& reward : Config()->Rewards->GetRewards(model.Level)) {
        rewards.push_back(reward->Copy());
    }
    if (Teleport().Config() && Teleport().IsUnlocked()) {
        rewards.push_back(Teleport().GetMainChainLevelReward());
    }
    // A win counts 1 plus the arena's extra, so an extra of 2 adds 3 to the streak.
    model.WinStrike += battle.Arena->Config->Features->WinStrikeAddCount + 1;
    model.DailyHistory.CurrentCompletedLevels += 1;
    // This step uses the level being left, so it has to stay above SetLevel.
    model.Scale += EnemyPower().GetScaleChangeFromLevel(model.Level);
    SetLevel(model.Level + 1);
    Clan().Raid().MyLevels += 1;
    model.PowerCoeff = GetEquipPowerCoeff(model.Level);
    // The losses belong to the level just won, so the mythic help starts again from nothing.
    model.LoseLevelCount = 0;
    Achievements().ProcessData(completed, 1);
    AddEventCoins(completed.LevelType, rewards);
}

/// The attribution service alone hears of the end of the tutorial and of the levels its steps pick.
void MainChainComponent::SendAttributionEvents(int level) const {
    const MainChainConfig::AppslayerEventsConfig& events = Config()->AppslayerEvents;
    if (level == events.TutorialCompleted) {
        Analytics::SendEvent(
            "af_tutorial_completion",
            Json::MakeObject({{"af_success", "true"}, {"af_tutorial_id", "1"}, {"af_content", "Starting tutorial"}}),
            AttributionServiceId);
    }
    if (events.ShouldSendLevelCompleted(level)) {
        Analytics::SendEvent("af_level_achieved", Json::MakeObject({{"af_level", level}}), AttributionServiceId);
    }
}

/// While a timed event names its coins, a won level pays the amount of its type in them.
void MainChainComponent::AddEventCoins(LevelType levelType, std::vector<Ref<IReward>>& rewards) {
    bool eventActive = false;
    for (ActiveEventCoinsReward::Provider* provider : Profile().GetComponents<ActiveEventCoinsReward::Provider>()) {
        // One active provider is enough, and several still pay the coins only once.
        eventActive = eventActive || provider->Reward();
    }
    const int amount = Config()->Rewards->GetEventCoinAmount(levelType);
    if (eventActive && amount > 0) {
        rewards.push_back(New<ActiveEventCoinsReward>()->WithAmount(amount));
    }
}

void MainChainComponent::OnLevelLost() {
    Model& model = Data();
    model.WinStrike = 0;
    // The count feeds the mythic help of the next attempt and the fails of the next event.
    model.LoseLevelCount += 1;
}

// Settles an ended battle and grants its rewards: achievements first, then the arena's end action,
// then the gold and drops according to the result.
Ref<ReceivedRewards> MainChainComponent::EndLevel(Battle& battle) {
    const BattleType type = battle.Type();
    const BattleStats& stats = *battle.Hero->BattleStats;
    const bool won = stats.Result == BattleStats::Results::Win;
    // Main and chain battles report even when lost; other types report only a win.
    const bool report = type == BattleType::Main || type == BattleType::Chain || won;
    if (report) {
        // This runs before the end action, which may move the campaign to the next level.
        ReportAchievements(battle);
    }
    Profile().Cascade().OnEndLevel(battle, stats);
    Profile().ChampionsBattle().OnBattleEnded(battle);
    std::vector<Ref<IReward>> rewards;
    const ArenaConfig* config = battle.Arena ? battle.Arena->Config.Get() : nullptr;
    if (config && config->EndLevelAction) {
        for (const Ref<IDroppedReward>& dropped : config->EndLevelAction(battle)) {
            // Whatever the end action returns that is not an IReward is left out.
            if (Ref<IReward> reward = Cast<IReward>(dropped)) {
                rewards.push_back(reward);
            }
        }
    }
    // Collected gold and the first gold reward are joined, so the penalty and the check for gold
    // already paid work on one sum: 120 collected and 200 from the level make 320.
    int gold = stats.GoldCollected();
    const auto firstGold = std::find_if(rewards.begin(), rewards.end(), [](const Ref<IReward>& reward) {
        return static_cast<bool>(Cast<GoldReward>(reward));
    });
    if (firstGold != rewards.end()) {
        gold += (*firstGold)->Amount();
        rewards.erase(firstGold);
    }
    if (won) {
        // A drop shares its reward with the configuration and with its siblings of one split: each is granted as a
        // copy of its own, so that granting writes to none of them.
        for (const Ref<IDroppedReward>& dropped : stats.MetaRewards) {
            if (Ref<IReward> reward = Cast<IReward>(dropped)) {
                rewards.push_back(reward->Copy());
            }
        }
    } else if (type == BattleType::Teleport) {
        // A lost teleport battle pays nothing, not even the rewards of its end action.
        rewards.clear();
        gold = 0;
    } else {
        // Other lost battles keep the rewards of the end action and lose part of the gold; the
        // drops in MetaRewards are granted on a win only.
        gold = PenalisedGold(gold);
    }
    // This comes after the penalty, so the amount remembered as paid is the one really granted.
    gold = UnpaidGold(battle, gold);
    if (gold >= 1) {
        rewards.push_back(New<GoldReward>(gold));
        if (report) {
            Achievements::CollectGoldInBattle collected;
            collected.Amount = gold;
            Achievements().ProcessData(collected, 1);
        }
    }
    if (report) {
        Achievements::HeroMoveDistanceData distance;
        distance.Amount = stats.HeroMoveDistance;
        Achievements().ProcessData(distance, 1);
    }
    return Resources().CollectRewards(rewards, Format("Battle{0}", EnumName(type)), true);
}

/// A revived battle is settled again when it ends anew; what its first end paid is not paid twice.
int MainChainComponent::UnpaidGold(const Battle& battle, int gold) {
    if (settledStats != battle.Hero->BattleStats) {
        settledStats = battle.Hero->BattleStats;
        paidGold = 0;
    }
    const int unpaid = std::max(0, gold - paidGold);
    paidGold += unpaid;
    return unpaid;
}

int MainChainComponent::PenalisedGold(int gold) const {
    const float coefficient = Config()->Rewards->LoseGoldRewardPenaltyCoeffitient;
    // The fraction is dropped: 75 gold at 0.5 is 37.5 and pays 37.
    return static_cast<int>(static_cast<float>(gold) * coefficient);
}

void MainChainComponent::ReportAchievements(Battle& battle) {
    BattleAchievementsReport(Achievements(), Equip()).Report(battle);
}

/// Arenas without a background take the one of the level's map, when it names one.
void MainChainComponent::FillBackgrounds(std::vector<ArenaInfo>& arenas, int levelIndex) const {
    const MainMenuBattleConfig* map = Config()->MainMenuBattle.Get();
    if (!map || map->Segments.empty()) {
        return;
    }
    const std::string back = map->GetSegmentFor(levelIndex).ArenaReference.BackId;
    for (ArenaInfo& arena : arenas) {
        if (arena.Background.empty()) {
            arena.Background = back;
        }
    }
}

// Grants the reward that the map sets for reaching the current level, so after a win it looks at
// the new level. The result is null when there is no map, no segment or no reward for that level.
Ref<ReceivedRewards> MainChainComponent::CollectReachLevelRewards() {
    const MainMenuBattleConfig* map = Config()->MainMenuBattle.Get();
    if (!map || map->Segments.empty()) {
        return nullptr;
    }
    const MainMenuBattleConfig::Segment segment = map->GetSegmentFor(Level());
    const auto found = segment.Rewards.find(Level());
    if (found == segment.Rewards.end() || !found->second) {
        return nullptr;
    }
    const std::string source = Format("Battle{0}_ReachLevel", engine::EnumName(BattleType::Main));
    // The configured reward is copied, so the grant does not work on the shared one.
    return Resources().CollectRewards({found->second->Copy()}, source, true);
}

// Closes the day: its count goes to the front of the history, the oldest days beyond the
// configured size drop off, and the new day starts at 0. With a size of 2, a count of 3 and a
// history of 5, 2 becomes 3, 5.
void MainChainComponent::UpdateActiveDay() {
    DailyHistoryData& history = Data().DailyHistory;
    history.PrevCompletedLevels.insert(history.PrevCompletedLevels.begin(), history.CurrentCompletedLevels);
    const int size = Config() ? Config()->CompletedLevelsHistorySize : 0;
    // A negative size is treated as 0, as is a missing configuration; both leave the history
    // empty.
    const auto kept = static_cast<size_t>(std::max(0, size));
    if (history.PrevCompletedLevels.size() > kept) {
        history.PrevCompletedLevels.resize(kept);
    }
    history.CurrentCompletedLevels = 0;
}

// The running day is not counted, since only closed days are in the history. Days of 3 and 4
// levels give 3.5.
float MainChainComponent::GetAvgCompletedLevelsPerDay() const {
    const std::vector<int>& days = Data().DailyHistory.PrevCompletedLevels;
    if (days.empty()) {
        return 0.0f;
    }
    const int sum = std::accumulate(days.begin(), days.end(), 0);
    return static_cast<float>(sum) / static_cast<float>(days.size());
}

/// The hero has not grown with the levels skipped, so the enemies do not either: the level's first scale is fitted to
/// the hero of now, as for a save that reaches the game at that level. Without a battle configuration the game start
/// fits it.
void MainChainComponent::CheatSetLevel(int level) {
    Model& model = Data();
    level = std::max(level, 1);
    // Asking for the current level changes nothing, so its scale and losses stay.
    if (level == model.Level) {
        return;
    }
    SetLevel(level);
    model.PowerCoeff = GetEquipPowerCoeff(level);
    model.LoseLevelCount = 0;
    // A scale that is not positive makes the next GameStart fit it, should the fit below be
    // skipped.
    model.Scale = -1.0f;
    // Clearing the remembered power makes SetFirstScale take the hero's present one instead of the
    // lower of the two.
    model.PowerAdjust.Power = 0.0f;
    if (Battle::Config) {
        SetFirstScale();
    }
}

// Level changes during play go through here so that the segment number stays in step with the
// level.
void MainChainComponent::SetLevel(int level) {
    Data().Level = level;
    UpdateSegmentNum();
}

void MainChainComponent::UpdateSegmentNum() {
    const MainMenuBattleConfig* map = Config() ? Config()->MainMenuBattle.Get() : nullptr;
    // The segment number falls back to 0 when there is no configuration, no map or no segment to
    // search.
    SegmentNum = map && !map->Segments.empty() ? map->GetSegmentNumFor(Level()) : 0;
}

}
