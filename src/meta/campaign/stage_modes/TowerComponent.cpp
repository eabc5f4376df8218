/*
 * Runs the climb of a tower around two saved numbers, Stage and Floor. A won battle raises Floor
 * through OnEndLevel, and FastCompleteStage jumps over the floors left; both end at Floors + 1,
 * the state that means climbed with the chest unclaimed. Only CompleteStage leaves that state,
 * resetting Floor to 1 and raising Stage. Arena, power and rewards are worked out from the two
 * numbers on demand, so reports and rewards must be made before the numbers move.
 */
#include "meta/campaign/stage_modes/TowerComponent.h"

#include "battle/runtime/core/BattleLauncher.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/stage_modes/SeedMixer.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(TowerComponent::Model, StageModeModelBase) {
    FIELD(Floor);
}

PROFILE_COMPONENT_WITH_MODEL(Tower, TowerComponent, "Tower");

namespace {

// The spawn comes from the launcher's arena, the one being fought, and is empty when there is no
// arena or it has no infos.
std::string ShownSpawnName() {
    const Ref<ArenaConfig>& arena = BattleLauncher::ArenaConfig;
    return arena && !arena->Infos.empty() ? arena->Infos.front().Spawn : std::string();
}

}

std::string TowerComponent::LevelCaption() const {
    return Localized(Config()->LevelCaption, Data().Stage, Data().Floor);
}

std::string TowerComponent::StageText() const {
    // With 10 floors, a Floor of 11 on stage 3 still reads "3-10".
    const int floor = std::min(Data().Floor, Config()->Floors);
    return std::to_string(Data().Stage) + "-" + std::to_string(floor);
}

/// A badge when the free tickets are full and the floor is weaker than the hero; never one for advertisements.
bool TowerComponent::NeedShowNotification(bool byAds) {
    if (!Unlocked() || byAds) {
        return false;
    }
    // Time may have earned tickets since the last look, so the refill is brought up to date before
    // the stock is compared.
    ProcessRefill();
    return Data().Tickets >= Config()->FreeAttempts && GetScaleConfig().PowerUI < HeroPower();
}

ArenaConfig::ScaleConfig TowerComponent::GetScaleConfig() {
    return GetScaleConfig(Data().Stage, Data().Floor);
}

// With powers 100 and 200 for this stage and the next and 10 floors, floor 1 gets 100, floor 6
// gets 150 and floor 10 gets 190; 200 is left for the next tower's first floor. Multiplying before
// the integer division keeps small steps from rounding to nothing.
ArenaConfig::ScaleConfig TowerComponent::GetScaleConfig(int stage, int floor) const {
    const int base = Config()->GetPower(stage);
    const int step = Config()->GetPower(stage + 1) - base;
    const int floors = std::max(Config()->Floors, 1);
    return ScaleAtPower(base + (step * (floor - 1)) / floors);
}

/// The same stage and floor always draw the same arena; the top floor draws from the elite blocks.
Ref<ArenaConfig> TowerComponent::GetArenaConfig() {
    const Model& model = Data();
    const bool top = model.Floor == Config()->Floors;
    const StageModeBaseConfig::LevelsByStage* block =
        top ? Config()->GetEliteLevelsForStage(model.Stage) : Config()->GetLevelsForStage(model.Stage);
    const ArenaConfig::ScaleConfig scale = GetScaleConfig();
    ArenaInfo info;
    if (block) {
        // The seed counts from the block's first stage: stage 3 in a block from stage 1, on floor
        // 4, mixes 2 * 10 + 4 = 24.
        SystemRandom random(SeedMixer::Mix((model.Stage - block->Stage) * 10 + model.Floor));
        info = block->GetRandomLevel(MainChain().Level(), &random);
    }
    return MakeArena(std::move(info), scale);
}

bool TowerComponent::CanFastCompleteStage() {
    if (Data().Floor > Config()->Floors) {
        return false;
    }
    const float topPower = GetScaleConfig(Data().Stage, Config()->Floors).PowerUI;
    // The comparison is strict: with a top power of 190 and a margin of 50, a hero of 240 is
    // refused.
    return topPower + static_cast<float>(Config()->FastCompleteExtraPower) < HeroPower();
}

/// Gold for the floors left in idle hours, then each floor reward times the floors left.
std::vector<Ref<IReward>> TowerComponent::GetFastCompleteStageRewards() const {
    // The floor to fight next counts as left: 10 floors with Floor at 4 make 7, and a climbed
    // tower makes 0.
    const int count = Config()->Floors - Data().Floor + 1;
    if (count < 1) {
        return {};
    }
    std::vector<Ref<IReward>> rewards;
    const Ref<GoldReward> gold = New<GoldReward>();
    gold->SetInIdleHours(Config()->FastCompleteGoldIdleHoursPerFloor * static_cast<float>(count));
    rewards.push_back(gold);
    for (const Ref<IReward>& reward : Config()->GetEndLevelRewards(Data().Stage, true)) {
        rewards.push_back(reward->WithAmount(reward->Amount() * count));
    }
    return rewards;
}

// The hero's margin is not tested here; CanFastCompleteStage answers that. Rewards and reports
// read the old Floor, so it moves last.
Ref<ReceivedRewards> TowerComponent::FastCompleteStage() {
    const int count = Config()->Floors - Data().Floor + 1;
    if (count < 1) {
        return nullptr;
    }
    const Ref<ReceivedRewards> received = Resources().CollectRewards(GetFastCompleteStageRewards(), Name(), true);
    for (int index = 0; index < count; ++index) {
        ReportLevelCompleted(true);
        ReportFloorCompleted(Data().Floor + index);
    }
    Data().Floor = Config()->Floors + 1;
    return received;
}

// Null has two meanings: the tower is not climbed and nothing changed, or no chest is configured
// and the next tower opened all the same. The achievement is reported first, while Stage is still
// the finished one.
Ref<ReceivedRewards> TowerComponent::CompleteStage() {
    Model& model = Data();
    if (model.Floor <= Config()->Floors) {
        return nullptr;
    }
    Achievements::StageModeCompleted completed;
    completed.Type = BattleType();
    completed.Stage = model.Stage;
    Achievements().ProcessData(completed, 1);
    model.Floor = 1;
    model.Stage += 1;
    if (!Config()->ChestReward) {
        return nullptr;
    }
    return Resources().CollectRewards(Config()->ChestReward->Copy(), Name());
}

/// A won floor climbs and pays without a ticket; a lost one takes a free ticket, even into debt.
std::vector<Ref<IDroppedReward>> TowerComponent::OnEndLevel(Battle& battle) {
    const bool win = IsWin(battle);
    ReportLevelCompleted(win);
    Json parameters = Json::MakeObject();
    std::vector<Ref<IDroppedReward>> dropped;
    if (!win) {
        Data().Tickets -= 1;
        FillAnalyticsOnEnd(parameters);
        SendModeEvent("Fail", parameters);
        return dropped;
    }
    for (const Ref<IReward>& reward : Config()->GetEndLevelRewards(Data().Stage, true)) {
        dropped.push_back(reward);
    }
    // The report and the win event name the floor just fought, so both precede the climb below.
    ReportFloorCompleted(Data().Floor);
    FillAnalyticsOnWin(battle, parameters);
    SendModeEvent("Win", parameters);
    Data().Floor += 1;
    GrowPowerCoeff();
    return dropped;
}

void TowerComponent::FillAnalyticsOnWin(Battle&, Json& parameters) {
    FillAnalyticsOnEnd(parameters);
}

void TowerComponent::FillAnalyticsOnEnd(Json& parameters) const {
    const float heroPower = HeroPower();
    const float enemyPower = ShownEnemyPower();
    parameters.Set("Tower", Data().Stage);
    parameters.Set("TowerLevel", Data().Floor);
    parameters.Set("PowerDiff", PowerDiff(heroPower, enemyPower));
    parameters.Set("MyPowerBigger", enemyPower < heroPower);
    parameters.Set("Spawn", ShownSpawnName());
}

// The floor is passed in because a fast completion reports floors beyond the saved one.
void TowerComponent::ReportFloorCompleted(int floor) const {
    Achievements::TowerFloorCompleted completed;
    completed.Stage = Data().Stage;
    completed.Floor = floor;
    Achievements().ProcessData(completed, 1);
}

}
