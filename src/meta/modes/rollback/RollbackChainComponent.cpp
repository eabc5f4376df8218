/*
 * Carries a player through a chain of battles: picking a build, drawing and upgrading bonuses,
 * preparing the next arena and settling its result. Saved state sits in the Model, while
 * ActiveBonuses is a working list that has to be mirrored into it after a change. Offers are
 * rolled once and stored by name or id, so asking again repeats them until a choice or a reroll.
 * StartLevel hands the arena OnEndLevel as its end callback; that settles rewards and tickets and
 * only flags a finished run, which TryResetProgress then wipes.
 */
#include "meta/modes/rollback/RollbackChainComponent.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hero/Hero.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/StageModeComponentCore.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "meta/vip/VipComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

// ActiveBonuses is not a field here: it is saved through the two parallel lists ActiveBonusesKeys
// and ActiveBonusesValues.
DESCRIBE(RollbackChainComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Level);
    FIELD(Tickets);
    FIELD(Stage);
    FIELD(PowerCoeff);
    FIELD(SelectBonusesCount);
    FIELD(BuildType);
    FIELD(RolledBuilds);
    FIELD(RolledBonuses);
    FIELD(IsRollEffectSeen);
    FIELD(FreeRollUsed);
    FIELD(LevelWasStarted);
    FIELD(NeedResetProgress);
    FIELD(ActiveBonusesKeys);
    FIELD(ActiveBonusesValues);
}

PROFILE_COMPONENT_WITH_MODEL(RollbackChain, RollbackChainComponent, "RollbackChain");

namespace {

constexpr const char* Source = "RollbackChain";

bool ContainsBonus(const std::vector<Ref<RollbackChainBonusConfig>>& list, const RollbackChainBonusConfig* bonus) {
    // Compares by identity, so two assets with the same id count as different.
    return std::any_of(list.begin(), list.end(),
                       [bonus](const Ref<RollbackChainBonusConfig>& entry) { return entry.Get() == bonus; });
}

bool ContainsName(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Moves the low-priority entries found among the candidates behind the others, each part shuffled on its own.
template <class T>
std::vector<T> ShuffleWithLowPriority(std::vector<T> candidates, const std::vector<T>& lowPriority) {
    // With candidates A, B, C, D and low priority A, C, the result is B and D in random order,
    // then A and C in random order. Low-priority entries that are not candidates are ignored, so
    // nothing new enters the list.
    std::vector<T> later;
    for (const T& entry : lowPriority) {
        const auto found = std::find(candidates.begin(), candidates.end(), entry);
        if (found != candidates.end()) {
            candidates.erase(found);
            later.push_back(entry);
        }
    }
    CollectionExtensions::Shuffle(candidates);
    CollectionExtensions::Shuffle(later);
    candidates.insert(candidates.end(), later.begin(), later.end());
    return candidates;
}

}

// The order matters: the active list is restored first, then the id lookup is built, because the
// repair checks the restored ids against that lookup.
void RollbackChainComponent::Load() {
    OnAfterDeserialize();
    AllBonusesById.clear();
    if (!Config()) {
        return;
    }
    for (const Ref<RollbackChainBonusConfig>& bonus : Config()->AllBonuses) {
        // On a duplicate id emplace keeps the first bonus, and the later one cannot be reached by
        // id.
        if (bonus && !AllBonusesById.emplace(bonus->Id, bonus).second) {
            Log::Error(Format("[RollbackChain] two bonuses have the id {0}", bonus->Id));
        }
    }
    RepairAtLoad();
    // A flag still set here means the battle started but OnEndLevel never ran. It counts as a
    // loss: the ticket is taken and the run is wiped, so quitting mid-battle does not save the
    // attempt.
    if (Data().LevelWasStarted) {
        Data().LevelWasStarted = false;
        Data().NeedResetProgress = true;
        ConsumeTicket();
        TryResetProgress();
    }
    // Writes the repaired list back, so the saved pairs match ActiveBonuses again.
    OnBeforeSerialize();
}

/// Drops what the configuration no longer holds and trims the bonuses to the most that may be active.
void RollbackChainComponent::RepairAtLoad() {
    Model& model = Data();
    std::erase_if(ActiveBonuses, [this](const auto& entry) { return !AllBonusesById.contains(entry.first); });
    std::erase_if(model.RolledBonuses, [this](int id) { return !AllBonusesById.contains(id); });
    std::erase_if(model.RolledBuilds, [this](const std::string& name) {
        return std::none_of(Config()->BuildTypes.begin(), Config()->BuildTypes.end(),
                            [&name](const BuildType& build) { return build.Name == name; });
    });
    const int maxActive = Config()->MaxActiveBonuses;
    // Entries go from the front, which drops the bonuses gained earliest, since new ones are
    // appended at the back.
    while (static_cast<int>(ActiveBonuses.size()) > maxActive) {
        ActiveBonuses.erase(ActiveBonuses.begin());
    }
    // A rolled bonus that is not yet active would need a free slot. With a maximum of 5 and 4
    // active, two such bonuses in the offer are cut to one; upgrades of active bonuses are
    // untouched.
    std::vector<int> fresh;
    for (const int id : model.RolledBonuses) {
        if (!IsActive(id)) {
            fresh.push_back(id);
        }
    }
    while (!fresh.empty() && static_cast<int>(fresh.size()) > maxActive - static_cast<int>(ActiveBonuses.size())) {
        const int last = fresh.back();
        fresh.pop_back();
        const auto found = std::find(model.RolledBonuses.rbegin(), model.RolledBonuses.rend(), last);
        // The search runs from the back, and the base of the next reverse iterator points at the
        // found element itself, so exactly that entry is erased.
        model.RolledBonuses.erase(std::next(found).base());
    }
}

void RollbackChainComponent::BeforeSave() {
    OnBeforeSerialize();
}

// Rebuilds both lists from scratch, so entry i of one belongs to entry i of the other. Code that
// changes ActiveBonuses calls this to keep the model in step.
void RollbackChainComponent::OnBeforeSerialize() {
    Model& model = Data();
    model.ActiveBonusesKeys.clear();
    model.ActiveBonusesValues.clear();
    for (const auto& [id, level] : ActiveBonuses) {
        model.ActiveBonusesKeys.push_back(id);
        model.ActiveBonusesValues.push_back(level);
    }
}

void RollbackChainComponent::OnAfterDeserialize() {
    const Model& model = Data();
    ActiveBonuses.clear();
    // Lists of unequal length are read only as far as the shorter one, so a key without a level is
    // dropped.
    const size_t count = std::min(model.ActiveBonusesKeys.size(), model.ActiveBonusesValues.size());
    for (size_t index = 0; index < count; ++index) {
        ActiveBonuses.emplace_back(model.ActiveBonusesKeys[index], model.ActiveBonusesValues[index]);
    }
}

// The returned pointer leads into ActiveBonuses and must not be kept across adding or removing an
// entry.
int* RollbackChainComponent::FindActive(int bonusId) {
    for (auto& [id, level] : ActiveBonuses) {
        if (id == bonusId) {
            return &level;
        }
    }
    return nullptr;
}

const int* RollbackChainComponent::FindActive(int bonusId) const {
    return const_cast<RollbackChainComponent*>(this)->FindActive(bonusId);
}

int RollbackChainComponent::Tickets() const {
    // Adds the free tickets in the model to the balance of the ticket resource. Configuration has
    // to be present; only the ticket itself may be unset.
    const int bought = Config()->Ticket ? Resources().GetResourceCount(Config()->Ticket.Get()) : 0;
    return Data().Tickets + bought;
}

bool RollbackChainComponent::Unlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

std::string RollbackChainComponent::StageText() const {
    // Level counts from 0 in the model and from 1 on screen: stage 2 at level 0 reads "2-1".
    return Format("{0}-{1}", Data().Stage, Data().Level + 1);
}

bool RollbackChainComponent::NeedSelectBuildType() const {
    // Stays true during the whole first level, even after a build was set. InProgress is its exact
    // opposite, so the two conditions must change together.
    return Data().Level == 0 || Data().BuildType == -1;
}

bool RollbackChainComponent::InProgress() const {
    return Data().Level != 0 && Data().BuildType != -1;
}

bool RollbackChainComponent::IsAllLevelsCompleted() const {
    return Data().Level >= Config()->LevelsInChain;
}

bool RollbackChainComponent::IsBossLevel(int levelInChain) const {
    // The last index is the boss: in a chain of 10 levels that is level 9.
    return levelInChain + 1 == Config()->LevelsInChain;
}

bool RollbackChainComponent::NeedShowNotification(bool byAds) const {
    if (byAds || !Unlocked() || Tickets() <= 0) {
        return false;
    }
    // The const_cast is needed because GetScaleConfig may fill in PowerCoeff and stores the last
    // shown power. The comparison is strict, so equal power gives no notification.
    return const_cast<RollbackChainComponent*>(this)->GetScaleConfig().PowerUI <
           static_cast<float>(MainChainComponent::HeroPower());
}

int RollbackChainComponent::GetBonusLevel(int bonusId) const {
    const int* level = FindActive(bonusId);
    return level ? *level : 0;
}

float RollbackChainComponent::GetBonusValue(int bonusId) const {
    const auto found = AllBonusesById.find(bonusId);
    const int* level = FindActive(bonusId);
    if (found == AllBonusesById.end() || !level) {
        return 0.0f;
    }
    return found->second->GetBonusValue(*level);
}

const RollbackChainComponent::BuildType* RollbackChainComponent::GetCurrentBuildType() const {
    const std::vector<BuildType>& builds = Config()->BuildTypes;
    if (builds.empty()) {
        return nullptr;
    }
    // An unset build of -1 is clamped to 0, so the first build is returned before a choice is
    // made. Null comes back only when no builds are configured.
    return &builds[std::clamp(Data().BuildType, 0, static_cast<int>(builds.size()) - 1)];
}

std::vector<const RollbackChainComponent::BuildType*> RollbackChainComponent::GetAvailableBuilds() const {
    std::vector<const BuildType*> builds;
    for (const BuildType& build : Config()->BuildTypes) {
        if (!build.IsDisabled) {
            builds.push_back(&build);
        }
    }
    return builds;
}

std::vector<Ref<RollbackChainBonusConfig>> RollbackChainComponent::GetActiveBonuses() const {
    std::vector<Ref<RollbackChainBonusConfig>> bonuses;
    for (const auto& [id, level] : ActiveBonuses) {
        const auto found = AllBonusesById.find(id);
        if (found != AllBonusesById.end()) {
            bonuses.push_back(found->second);
        }
    }
    return bonuses;
}

std::vector<Ref<RollbackChainBonusConfig>> RollbackChainComponent::GetBonusesAvailableForUpgrade() const {
    std::vector<Ref<RollbackChainBonusConfig>> all = Config()->CommonBonuses;
    const std::vector<BuildType>& builds = Config()->BuildTypes;
    const int build = Data().BuildType;
    // Without a valid build only the common bonuses are in the pool.
    if (build >= 0 && build < static_cast<int>(builds.size())) {
        all.insert(all.end(), builds[build].Bonuses.begin(), builds[build].Bonuses.end());
    }
    std::vector<Ref<RollbackChainBonusConfig>> open;
    for (const Ref<RollbackChainBonusConfig>& bonus : all) {
        // An inactive bonus counts as level 0, so it is open as long as it has at least one value;
        // a bonus with no values is never offered.
        if (bonus && GetBonusLevel(bonus->Id) < bonus->MaxLevel()) {
            open.push_back(bonus);
        }
    }
    return open;
}

std::vector<Ref<RollbackChainBonusConfig>> RollbackChainComponent::GetBonusesForRollEffect(
    const std::vector<Ref<RollbackChainBonusConfig>>& excludeBonuses) const {
    std::vector<Ref<RollbackChainBonusConfig>> bonuses = GetBonusesAvailableForUpgrade();
    std::erase_if(bonuses, [&excludeBonuses](const Ref<RollbackChainBonusConfig>& bonus) {
        return ContainsBonus(excludeBonuses, bonus.Get());
    });
    return bonuses;
}

Ref<IPrice> RollbackChainComponent::GetRerollBuildsPrice() const {
    return Config()->RerollBuildsPrice;
}

int RollbackChainComponent::GetRerollBonusesPriceFreeRemain() const {
    // An allowance of 3 with 1 used leaves 2. The floor of 0 covers an allowance that has dropped
    // below the number already used.
    return std::max(0, Vip().GetChainRollbackFreeSkillChangeAttemps() - Data().FreeRollUsed);
}

Ref<IPrice> RollbackChainComponent::GetRerollBonusesPrice() const {
    // A null price stands for a free reroll, and RerollBonuses counts a null price against the
    // free allowance.
    return GetRerollBonusesPriceFreeRemain() >= 1 ? Ref<IPrice>() : Config()->RerollBonusesPrice;
}

const Ref<IUnitDrop>& RollbackChainComponent::GetBossDrop() const {
    return Config()->BossDrop;
}

/// Stage 1 opens the second chest: the index is the stage modulo the count.
std::vector<Ref<IReward>> RollbackChainComponent::GetCurrentBossChestReward() const {
    const RollbackChainConfig::RewardsByStage* stage = Config()->GetRewardsForStage(Data().Stage);
    if (!stage || stage->BossChests.empty()) {
        return {};
    }
    const int count = static_cast<int>(stage->BossChests.size());
    std::vector<Ref<IReward>> rewards;
    for (const Ref<IReward>& reward : stage->BossChests[Data().Stage % count].Rewards) {
        if (reward) {
            // Copies keep the caller from changing the rewards held by the configuration.
            rewards.push_back(reward->Copy());
        }
    }
    return rewards;
}

std::vector<Ref<IDroppedReward>> RollbackChainComponent::GetLevelRewards(int stage, int levelInChain) const {
    const RollbackChainConfig::RewardsByStage* byStage = Config()->GetRewardsForStage(stage);
    const RollbackChainConfig::RewardsByChainLevel* byLevel =
        byStage ? byStage->GetRewardsForLevel(levelInChain) : nullptr;
    std::vector<Ref<IDroppedReward>> rewards;
    if (!byLevel) {
        return rewards;
    }
    for (const Ref<IReward>& reward : byLevel->Rewards) {
        if (reward) {
            rewards.push_back(reward->Copy());
        }
    }
    return rewards;
}

void RollbackChainComponent::ResetAttempts() {
    // Bought tickets count too, so free attempts are granted only to a player with none at all and
    // never pile up.
    if (Config() && Tickets() == 0) {
        Data().Tickets += Config()->FreeAttemps;
    }
}

void RollbackChainComponent::TryResetProgress() {
    Model& model = Data();
    if (!model.NeedResetProgress) {
        return;
    }
    // Stage and Tickets are left alone: a wipe restarts the chain at the same stage. Level 0 and
    // build -1 together make NeedSelectBuildType true again.
    model.Level = 0;
    model.FreeRollUsed = 0;
    model.SelectBonusesCount = 0;
    model.BuildType = -1;
    model.RolledBuilds.clear();
    model.RolledBonuses.clear();
    ActiveBonuses.clear();
    OnBeforeSerialize();
    model.IsRollEffectSeen = false;
    model.NeedResetProgress = false;
    // The coefficient is renewed only here and when it is still unset, so it holds steady for the
    // length of a run.
    model.PowerCoeff = Equip().GetModePowerCoeff(model.PowerCoeff);
}

/// The balance of the ticket resource is looked at first: taking one that the player lacks would open its buy offer
/// although a free ticket then pays.
void RollbackChainComponent::ConsumeTicket() {
    MetaResourceTicketConfig* ticket = Config()->Ticket.Get();
    if (ticket && Resources().GetResourceCount(ticket) >= 1 && Resources().SubstractResource(ticket, 1, Source)) {
        return;
    }
    // Reached when the ticket resource is empty or its payment failed. With one bought and one
    // free ticket, the bought one goes first and the free one pays next time.
    if (Data().Tickets < 1) {
        Log::Error("Not enougth tickets for start rollback chain");
        return;
    }
    Data().Tickets -= 1;
}

void RollbackChainComponent::StartLevel() {
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Chain);
    }
    // The settings are in place before the battle starts. LevelWasStarted is not set here but in
    // OnLevelStarted, so the attempt is not yet at stake.
    BattleLauncher::SetBattleSettings(GetArenaConfig());
    Game::StartBattle(true);
}

/// The arenas are shuffled on the clock's second and taken by the level's place in the chain.
Ref<ArenaConfig> RollbackChainComponent::GetArenaConfig() {
    // One generator serves both shuffles in turn, so swapping them would change the picks for a
    // given second. The handle points at a local object and must not outlive this method.
    SystemRandom random(TimeComponent::Timestamp());
    const Handle<IRandom> source(&random);
    const RollbackChainConfig::LevelsStage* levels =
        Config()->GetLevelsForStage(Data().Stage, IsBossLevel(Data().Level));
    std::vector<ArenaInfo> arenas;
    if (levels) {
        std::vector<std::string> landscapes = levels->GetLandscapes();
        CollectionExtensions::Shuffle(landscapes, source);
        std::vector<std::string> spawns = levels->GetSpawns(MainChain().Level());
        CollectionExtensions::Shuffle(spawns, source);
        ArenaInfo info;
        if (!spawns.empty()) {
            // The level wraps around the list: level 7 with 3 spawns takes index 1. Landscapes
            // wrap by their own count, so the pairing varies along the chain.
            info.Spawn = spawns[Data().Level % spawns.size()];
        }
        if (!landscapes.empty()) {
            info.Landscape = landscapes[Data().Level % landscapes.size()];
        }
        info.FeatureIds = levels->GetFeatureIds();
        arenas.push_back(std::move(info));
    }
    return ArenaGenerator().CreateArena(BattleType::Chain, std::move(arenas), GetScaleConfig(),
                                        [chain = Handle<RollbackChainComponent>(this)](Battle& battle) {
                                            return chain ? chain->OnEndLevel(battle)
                                                         : std::vector<Ref<IDroppedReward>>{};
                                        });
}

ArenaConfig::ScaleConfig RollbackChainComponent::GetScaleConfig() {
    Model& model = Data();
    if (model.PowerCoeff <= 0.0f) {
        model.PowerCoeff = Equip().GetModePowerCoeff(model.PowerCoeff);
    }
    const RollbackChainConfig::PowerSettings& power = Config()->LevelsPower;
    // Stages count from 1: a start of 10 and a step of 5 give 20 at stage 3. Within a stage, only
    // the health and damage scales grow with the level.
    const int powerLevel = Config()->PowerStart + Config()->PowerStep * (model.Stage - 1);
    const ArenaConfig::ScaleConfig scale = ArenaGenerator().GetScale(
        power.HpScaleBase + power.HpScaleStep * static_cast<float>(model.Level),
        power.DamageScaleBase + power.DamageScaleStep * static_cast<float>(model.Level), power.BossHpScale,
        power.BossDamageScale, powerLevel, true, -1.0f, model.PowerCoeff, 0);
    // Kept for OnEndLevel, which reports it after a loss when no launched arena is available.
    _lastPowerUI = scale.PowerUI;
    return scale;
}

void RollbackChainComponent::OnLevelStarted() {
    // From here until OnEndLevel clears the flag, a reload counts as a loss.
    Data().LevelWasStarted = true;
}

std::vector<Ref<IDroppedReward>> RollbackChainComponent::OnEndLevel(Battle& battle) {
    Model& model = Data();
    // A battle without a hero counts as lost.
    const bool win = battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    std::vector<Ref<IDroppedReward>> rewards;
    if (win) {
        // Rewards are taken before Stage and Level move on; read later, they would belong to the
        // next level.
        rewards = GetLevelRewards(model.Stage, model.Level);
        if (IsBossLevel(model.Level)) {
            Analytics::SendEvent("RollbackChainWin",
                                 Json::MakeObject({{"Difficulty", model.Stage}, {"BuildId", model.BuildType}}));
            model.Stage += 1;
            Achievements().ProcessData(Achievements::RollbackChainComplete(), 1);
            // Winning an ordinary level costs no ticket; the run pays one when the boss falls or a
            // started level is lost. The wipe is only flagged, so Level still moves past the boss
            // and IsAllLevelsCompleted holds until the reset.
            model.NeedResetProgress = true;
            ConsumeTicket();
        }
        const int levelUps = battle.RollbackChainLevelUps ? battle.RollbackChainLevelUps->CollectedLevelUpsCount : 0;
        // Each level-up collected in battle allows one more bonus choice, and unused choices carry
        // over.
        model.SelectBonusesCount += levelUps;
        model.Level += 1;
    } else if (model.LevelWasStarted) {
        // Prefers the power of the arena that was actually launched over the last computed one.
        const float shown = BattleLauncher::ArenaConfig ? BattleLauncher::ArenaConfig->Scale.PowerUI : _lastPowerUI;
        SendFailEvent(shown);
        ConsumeTicket();
        model.NeedResetProgress = true;
    }
    // Cleared only after the loss branch has read it, so a second call for the same loss takes no
    // second ticket.
    model.LevelWasStarted = false;
    Achievements::LevelCompleted completed;
    completed.Type = BattleType::Chain;
    completed.Win = win;
    Achievements().ProcessData(completed, 1);
    return rewards;
}

void RollbackChainComponent::SendFailEvent(float shownEnemyPower) const {
    const auto heroPower = static_cast<float>(MainChainComponent::HeroPower());
    // The event's keys differ from the model's names: "Difficulty" carries the stage and "Stage"
    // the level within the chain.
    Json parameters = Json::MakeObject({{"Difficulty", Data().Stage}});
    parameters.Set("PowerDiff", StageModeComponentCore::PowerDiff(heroPower, shownEnemyPower));
    parameters.Set("MyPowerBigger", shownEnemyPower < heroPower);
    parameters.Set("Stage", Data().Level);
    parameters.Set("BuildId", Data().BuildType);
    Analytics::SendEvent("RollbackChainFail", parameters);
}

bool RollbackChainComponent::IsNeedSelectBonus() {
    if (Data().BuildType < 0) {
        return true;
    }
    if (Data().SelectBonusesCount < 1) {
        return false;
    }
    // This is more than a query: it rolls and stores an offer if none is complete. The checks
    // above come first, so nothing is rolled without a build or a pending choice.
    return !GetBonusesForSelect(Config()->BonusPanelsCount, {}).empty();
}

std::vector<const RollbackChainComponent::BuildType*>
RollbackChainComponent::GetBuildsForSelect(int count, const std::vector<const BuildType*>& lowPriority) {
    std::vector<std::string>& rolled = Data().RolledBuilds;
    // Only the gap is filled: with count 3 and one name stored, up to two are added. Low-priority
    // builds come last and are used only when the others run out.
    if (static_cast<int>(rolled.size()) < count) {
        std::vector<const BuildType*> candidates = GetAvailableBuilds();
        std::erase_if(candidates, [&rolled](const BuildType* build) { return ContainsName(rolled, build->Name); });
        candidates = ShuffleWithLowPriority(std::move(candidates), lowPriority);
        const int wanted = count - static_cast<int>(rolled.size());
        for (int index = 0; index < wanted && index < static_cast<int>(candidates.size()); ++index) {
            rolled.push_back(candidates[index]->Name);
        }
    }
    std::vector<const BuildType*> builds;
    // The store may hold more than the caller asks for, or fewer when candidates run short; the
    // result follows the stored order.
    const int shown = std::min(count, static_cast<int>(rolled.size()));
    for (int index = 0; index < shown; ++index) {
        for (const BuildType& build : Config()->BuildTypes) {
            if (build.Name == rolled[index]) {
                builds.push_back(&build);
                break;
            }
        }
    }
    return builds;
}

void RollbackChainComponent::SetBuildType(const BuildType* build) {
    const std::vector<BuildType>& builds = Config()->BuildTypes;
    int index = 0;
    for (int candidate = 0; build && candidate < static_cast<int>(builds.size()); ++candidate) {
        // Matches by address, so the pointer has to come from the configuration's own list, as
        // those from GetBuildsForSelect do. Null or a foreign pointer selects index 0.
        if (&builds[candidate] == build) {
            index = candidate;
        }
    }
    Data().BuildType = builds.empty() ? -1 : index;
    Data().RolledBuilds.clear();
}

std::vector<Ref<RollbackChainBonusConfig>>
RollbackChainComponent::GetBonusesForSelect(int count, const std::vector<Ref<RollbackChainBonusConfig>>& lowPriority) {
    Model& model = Data();
    if (static_cast<int>(model.RolledBonuses.size()) < count) {
        std::vector<Ref<RollbackChainBonusConfig>> candidates = GetBonusesAvailableForUpgrade();
        // Bonuses already in the offer leave the pool, so a top-up does not repeat them.
        std::erase_if(candidates, [&model](const Ref<RollbackChainBonusConfig>& bonus) {
            return std::find(model.RolledBonuses.begin(), model.RolledBonuses.end(), bonus->Id) !=
                   model.RolledBonuses.end();
        });
        candidates = ShuffleWithLowPriority(std::move(candidates), lowPriority);
        const std::vector<Ref<RollbackChainBonusConfig>> active = GetActiveBonuses();
        const int wanted = count - static_cast<int>(model.RolledBonuses.size());
        int added = 0;
        for (const Ref<RollbackChainBonusConfig>& bonus : candidates) {
            if (added >= wanted) {
                break;
            }
            const bool isActive = std::any_of(active.begin(), active.end(),
                                              [&bonus](const auto& entry) { return entry->Id == bonus->Id; });
            // With all slots taken, only upgrades of active bonuses may enter. Skipped candidates
            // do not count as added, so the search goes on down the list.
            if (!isActive && static_cast<int>(active.size()) >= Config()->MaxActiveBonuses) {
                continue;
            }
            model.RolledBonuses.push_back(bonus->Id);
            // A new entry makes the offer unseen again; an offer returned as stored keeps its
            // flag.
            model.IsRollEffectSeen = false;
            added += 1;
        }
    }
    std::vector<Ref<RollbackChainBonusConfig>> bonuses;
    const int shown = std::min(count, static_cast<int>(model.RolledBonuses.size()));
    for (int index = 0; index < shown; ++index) {
        const auto found = AllBonusesById.find(model.RolledBonuses[index]);
        if (found != AllBonusesById.end()) {
            bonuses.push_back(found->second);
        }
    }
    return bonuses;
}

void RollbackChainComponent::UpgradeBonus(int bonusId) {
    int* level = FindActive(bonusId);
    if (!level) {
        // A new bonus enters at 0 and the shared increment lifts it to 1. The pointer is taken
        // after the insertion, which may move the list. Neither the level cap nor the slot limit
        // is checked here; the offer has already applied both.
        ActiveBonuses.emplace_back(bonusId, 0);
        level = &ActiveBonuses.back().second;
    }
    *level += 1;
    OnBeforeSerialize();
    Data().SelectBonusesCount = std::max(0, Data().SelectBonusesCount - 1);
    // Clearing the offer makes the next pending choice draw anew.
    Data().RolledBonuses.clear();
    Achievements::RollbackChainCollectBonus::Data collected;
    collected.Id = bonusId;
    Achievements().ProcessData(collected, 1);
}

bool RollbackChainComponent::CanRerollBuilds(const std::vector<const BuildType*>& currentBuilds) const {
    std::vector<const BuildType*> builds = GetAvailableBuilds();
    std::erase_if(builds, [&currentBuilds](const BuildType* build) {
        return std::find(currentBuilds.begin(), currentBuilds.end(), build) != currentBuilds.end();
    });
    // A reroll makes sense only if at least one enabled build is not on show already.
    return !builds.empty();
}

bool RollbackChainComponent::CanRerollBonuses(const std::vector<Ref<RollbackChainBonusConfig>>& currentBonuses) const {
    const std::vector<Ref<RollbackChainBonusConfig>> available = GetBonusesForRollEffect(currentBonuses);
    const int fresh = static_cast<int>(
        std::count_if(available.begin(), available.end(), [this](const auto& bonus) { return !IsActive(bonus->Id); }));
    const int free = Config()->MaxActiveBonuses - static_cast<int>(ActiveBonuses.size());
    // New bonuses beyond the free slots cannot be drawn. With 4 available, 3 of them new, and 1
    // free slot, blocked is -2 and 2 remain, so a reroll is possible; with 3 available, all new,
    // and no slot, 0 remain.
    const int blocked = free < fresh ? free - fresh : 0;
    return static_cast<int>(available.size()) + blocked > 0;
}

bool RollbackChainComponent::RerollBuilds(const Ref<IPrice>& price) {
    // A null price is free, and a failed payment leaves the current offer as it was.
    if (price && !price->Consume(Source)) {
        return false;
    }
    Data().RolledBuilds.clear();
    return true;
}

bool RollbackChainComponent::RerollBonuses(const Ref<IPrice>& price) {
    if (price) {
        if (!price->Consume(Source)) {
            return false;
        }
    } else {
        // Counted only without a price, which is how GetRerollBonusesPrice signals a free reroll;
        // passing null for another reason would use up an allowance.
        Data().FreeRollUsed += 1;
    }
    Data().RolledBonuses.clear();
    return true;
}

/// The actions read their bonus's level themselves, through the rollback value getters.
void RollbackChainComponent::ApplyBonusesToHero(Hero& hero) {
    // Works on a copy, so an action that changes ActiveBonuses cannot invalidate the loop.
    const ActiveList active = ActiveBonuses;
    for (const auto& [id, level] : active) {
        const auto found = AllBonusesById.find(id);
        if (found == AllBonusesById.end() || !found->second->OnAddAction) {
            continue;
        }
        found->second->OnAddAction->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

}
