/*
 * Keeps the player's progress through the teleport and runs its loop. LoadBatteries takes
 * batteries from the wallet, pays a reward for each and adds them to the loaded count;
 * ActivateTeleport spends that count to open a level; StartLevel launches its battle, and a win
 * reported to OnEndLevel closes it so the next can be charged. Level counts activations, not wins,
 * so the level in play is read through LevelToPlay. The prefix sums built by Load turn that state
 * into the number of batteries ever loaded, which selects the preset rewards still owed.
 */
#include "meta/modes/TeleportComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/StageModeComponentCore.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(TeleportComponent::Model, ProfileComponentWithData::IData) {
    FIELD(IsActivated);
    FIELD(Level);
    FIELD(LoadedBatteries);
    FIELD(PowerCoeff);
    FIELD(CompleteLevel);
}

PROFILE_COMPONENT_WITH_MODEL(Teleport, TeleportComponent, "Teleport");

namespace {

constexpr const char* TeleportSource = "Teleport";

}

void TeleportComponent::Load() {
    // The leading 0 is set before the configuration check, so the list is never empty after
    // loading and GetTotalLoadedBatteries has an entry to clamp to. Costs of 3, 5 and 8 give 0, 3,
    // 8, 16.
    UsedBatteriesPerLevel = {0};
    if (!Config()) {
        return;
    }
    for (const int batteries : Config()->BatteriesForLevel) {
        UsedBatteriesPerLevel.push_back(UsedBatteriesPerLevel.back() + batteries);
    }
}

bool TeleportComponent::IsUnlocked() const {
    return Config() && Config()->Feature && Config()->Feature->IsUnlocked();
}

int TeleportComponent::LevelToPlay() const {
    // Activation has already raised Level, so the open level lies one below it. At Level 2 the
    // level to play is 2; activating makes Level 3 and the answer stays 2; winning clears the flag
    // and it becomes 3.
    return Data().IsActivated ? Data().Level - 1 : Data().Level;
}

int TeleportComponent::BatteriesForActivate() const {
    const std::vector<int>& batteries = Config()->BatteriesForLevel;
    if (batteries.empty()) {
        return 0;
    }
    // Levels past the list cost the same as its last entry: with costs of 3 and 5, Level 7 needs
    // 5.
    return batteries[std::clamp<size_t>(Data().Level, 0, batteries.size() - 1)];
}

bool TeleportComponent::CanActivate() const {
    return !Data().IsActivated && Data().LoadedBatteries >= BatteriesForActivate();
}

int TeleportComponent::BatteriesResourceAmount() const {
    return Resources().GetResourceCount(Config()->BatteryResource.Get());
}

int TeleportComponent::BatteriesResourceToLoad() const {
    const int balance = BatteriesResourceAmount();
    // An empty wallet still answers 1, which gives the button a count to display; CanLoadBatteries
    // is what tells whether there is anything to load.
    return balance >= 1 ? std::min(balance, Config()->MaxBatteriesCanLoad) : 1;
}

bool TeleportComponent::CanLoadBatteries() const {
    return BatteriesResourceAmount() > 0;
}

bool TeleportComponent::IsPowerSuitable() const {
    return GetScaleConfig().PowerUI <= static_cast<float>(MainChainComponent::HeroPower());
}

bool TeleportComponent::NeedShowMainScreenNotification() const {
    if (!IsUnlocked()) {
        return false;
    }
    if (Data().IsActivated && IsPowerSuitable()) {
        return true;
    }
    // Also reached when a level is open but too strong for the hero: a wallet holding a full load
    // is a reason of its own to notify.
    return BatteriesResourceAmount() >= Config()->MaxBatteriesCanLoad;
}

void TeleportComponent::ActivateTeleport() {
    if (!CanActivate()) {
        return;
    }
    // The cost depends on Level, so it must be paid before Level goes up, or the next level's
    // price would be charged. Batteries beyond the cost stay loaded for the next activation.
    Data().LoadedBatteries -= BatteriesForActivate();
    Data().IsActivated = true;
    Data().Level += 1;
    // Copied so that the open level keeps its strength while the campaign's coefficient moves on.
    Data().PowerCoeff = MainChain().PowerCoeff();
}

Ref<ReceivedRewards> TeleportComponent::LoadBatteries(int amount) {
    if (amount < 1 || !Resources().SubstractResource(Config()->BatteryResource.Get(), amount, TeleportSource)) {
        return nullptr;
    }
    // Must come before the loaded count grows, because the draw uses the total loaded so far as
    // the index of the first unpaid preset.
    const std::vector<Ref<IReward>> rewards = DrawRewards(amount);
    Data().LoadedBatteries += amount;
    return Resources().CollectRewards(rewards, TeleportSource, true);
}

/// The preset rewards that the batteries loaded so far have not paid yet, then draws from the table. Every reward is
/// a copy, so that the grant never writes to the configuration.
std::vector<Ref<IReward>> TeleportComponent::DrawRewards(int amount) const {
    std::vector<Ref<IReward>> rewards;
    const std::vector<Ref<IReward>>& presets = Config()->PresetRewards;
    // With 5 presets, 3 batteries loaded before and 4 loaded now, presets 3 and 4 are paid and the
    // remaining two rewards come from the table.
    for (int index = GetTotalLoadedBatteries();
         index >= 0 && index < static_cast<int>(presets.size()) && static_cast<int>(rewards.size()) < amount; ++index) {
        rewards.push_back(presets[index]->Copy());
    }
    ProbabilityByRange<const IReward*> table;
    for (const TeleportConfig::RewardWithWeight& entry : Config()->Rewards) {
        if (entry.Reward) {
            table.Add(entry.Reward.Get(), entry.Weight);
        }
    }
    // An empty table ends the draw instead of looping forever, so fewer rewards than batteries can
    // come back.
    while (static_cast<int>(rewards.size()) < amount && table.Count() > 0) {
        rewards.push_back(table.Get()->Copy());
    }
    return rewards;
}

void TeleportComponent::StartLevel() {
    if (Battle::Config && Battle::Config->Meta) {
        // The running battle's meta hook is called before the arena is built and the battle
        // settings are replaced.
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Teleport);
    }
    BattleLauncher::SetBattleSettings(GetArenaConfig());
    Game::StartBattle(true);
}

Ref<ArenaConfig> TeleportComponent::GetArenaConfig() {
    const TeleportConfig::TeleportLevelPreset* preset = Config()->GetPreset(LevelToPlay());
    std::vector<ArenaInfo> arenas = preset ? preset->GetData() : std::vector<ArenaInfo>{};
    // The callback outlives this call, so it holds a handle and gives no drops if the component is
    // gone when the battle ends.
    return ArenaGenerator().CreateArena(BattleType::Teleport, std::move(arenas), GetScaleConfig(),
                                        [teleport = Handle<TeleportComponent>(this)](Battle& battle) {
                                            return teleport ? teleport->OnEndLevel(battle)
                                                            : std::vector<Ref<IDroppedReward>>{};
                                        });
}

ArenaConfig::ScaleConfig TeleportComponent::GetScaleConfig() const {
    const int powerLevel = GetPowerLevelIndex(LevelToPlay());
    // Both the arena and the power shown on the screen are scaled here, so a change to these
    // arguments affects the two together.
    return ArenaGenerator().GetScale(1.0f, 1.0f, -1.0f, -1.0f, powerLevel, false, -1.0f, Data().PowerCoeff, 0);
}

int TeleportComponent::GetPowerLevelIndex(int levelToPlay) const {
    const std::vector<TeleportConfig::TeleportLevelPreset>& presets = Config()->PresetLevels;
    const int count = static_cast<int>(presets.size());
    if (levelToPlay < count) {
        return presets[std::max(levelToPlay, 0)].Power;
    }
    if (count < 2) {
        return count == 1 ? presets[0].Power : 0;
    }
    // Past the presets, power goes on by the difference of the last two. With powers 10 and 14,
    // level 2 gives 14 + 4 = 18 and level 3 gives 22.
    const int last = presets[count - 1].Power;
    const int step = last - presets[count - 2].Power;
    return last + step * (levelToPlay - count + 1);
}

int TeleportComponent::GetTotalLoadedBatteries() const {
    const int level = Data().Level;
    const int count = static_cast<int>(UsedBatteriesPerLevel.size());
    int used = UsedBatteriesPerLevel[std::clamp(level, 0, count - 1)];
    // The sums end with the list, so later levels add its last cost again. Costs of 3 and 5 give
    // sums 0, 3, 8; at Level 4 that is 8 + 5 * 2 = 18, plus whatever is loaded now.
    if (level >= count && !Config()->BatteriesForLevel.empty()) {
        used += Config()->BatteriesForLevel.back() * (level - count + 1);
    }
    return used + Data().LoadedBatteries;
}

Ref<ResourceReward> TeleportComponent::GetMainChainLevelReward() const {
    return New<ResourceReward>(Config()->BatteryResource, static_cast<float>(Config()->BatteriesForMainChainLevel));
}

void TeleportComponent::CheatSetLevel(int level) {
    // Loaded batteries and the completed levels are kept, but the total derived from Level
    // changes, and with it the next preset reward.
    Data().IsActivated = false;
    Data().Level = std::max(level, 0);
}

std::vector<Ref<IDroppedReward>> TeleportComponent::OnEndLevel(Battle& battle) {
    // A battle without a hero counts as not won. Without a win the level stays open and can be
    // started again without paying batteries.
    const bool win = battle.Hero && battle.Hero->BattleStats->Result == BattleStats::Results::Win;
    if (win) {
        Data().IsActivated = false;
        // The record stops growing once it is as long as the preset list, so wins on repeat levels
        // add nothing to it.
        if (Data().CompleteLevel.size() < Config()->PresetLevels.size()) {
            Data().CompleteLevel.push_back(MainChain().Level());
        }
    }
    SendLevelResult(win);
    return {};
}

void TeleportComponent::SendLevelResult(bool win) const {
    const float heroPower = static_cast<float>(MainChainComponent::HeroPower());
    const float enemyPower = StageModeComponentCore::ShownEnemyPower();
    const ArenaConfig* arena = BattleLauncher::ArenaConfig.Get();
    const std::string arenaName = arena && !arena->Infos.empty() ? arena->Infos.front().Landscape : std::string();
    Analytics::SendEvent("TeleportLevelResult",
                         Json::MakeObject({{"Power", GetPowerLevelIndex(LevelToPlay())},
                                           {"Win", win},
                                           {"PowerDiff", StageModeComponentCore::PowerDiff(heroPower, enemyPower)},
                                           {"MyPowerBigger", enemyPower < heroPower},
                                           {"ArenaName", arenaName}}));
}

}
