/*
 * Keeps the lava king's daily run: stages made of levels, a stock of lives and a crowd of rivals
 * that shrinks on the way. Activate starts the run; Win and Lose move the level, the lives and the
 * crowd; CompleteLavaKing pays for a cleared stage and sets up the next. The crowd and the
 * equipment prize are drawn from seeds made of saved values, so the same question gets the same
 * answer all day. The whole state sits in the saved model.
 */
#include "meta/events/lava_king/LavaKingComponent.h"

#include "core/random/SystemRandom.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/ModeAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(LavaKingComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Day);
    FIELD(Stage);
    FIELD(Level);
    FIELD(Lives);
    FIELD(Deaths);
    FIELD(LockTimestamp);
    FIELD(StartPlayers);
    FIELD(Players);
    FIELD(Completed);
    FIELD(CurrentStageEquipmentItemName);
}

PROFILE_COMPONENT_WITH_MODEL(LavaKing, LavaKingComponent, "LavaKing");

// --- State today ----------------------------------------------------------------------------------------------------

bool LavaKingComponent::IsActivated() const {
    // A run belongs to its day: once the day of the year changes, it no longer counts as started.
    return Data().Day == TimeComponent::DayOfYear();
}

bool LavaKingComponent::CanActivate() const {
    return Data().Day < TimeComponent::DayOfYear();
}

std::int32_t LavaKingComponent::LivesRestoreTimeLeft() const {
    // In seconds, and negative once the lock has passed; a cleared lock is 0.
    return Data().LockTimestamp - TimeComponent::Timestamp();
}

const LavaKingConfig::StageData* LavaKingComponent::ActiveStageData() const {
    return Config() ? Config()->GetStage(Data().Stage) : nullptr;
}

bool LavaKingComponent::ActiveStageCompleted() const {
    const LavaKingConfig::StageData* stage = ActiveStageData();
    // Level counts wins from 0, so a stage of 5 levels is complete at 5, not at 4.
    return stage && Data().Level >= stage->Levels();
}

Ref<EquipmentItemConfig> LavaKingComponent::CurrentStageEquipmentItem() const {
    // The save holds the asset's name only. An item no longer in the catalogue gives null, and
    // GetStageReward then pays gems.
    const std::string& name = Data().CurrentStageEquipmentItemName;
    const Ref<EquipmentsConfig>& catalogue = Profile().Equip().Config();
    if (name.empty() || !catalogue) {
        return nullptr;
    }
    for (const Ref<EquipmentItemConfig>& item : catalogue->AllItems()) {
        if (item && item->AssetName() == name) {
            return item;
        }
    }
    return nullptr;
}

std::int32_t LavaKingComponent::RemainTime() {
    const DateTime now = TimeComponent::Now();
    // The day ends at the next midnight: at 23:59:30 the result is 30.
    const DateTime midnight = now.Date().AddDays(1);
    const auto seconds = static_cast<std::int32_t>((midnight - now).TotalSeconds());
    return std::clamp(seconds, 0, 86400);
}

// --- The crowd ------------------------------------------------------------------------------------------------------

std::int32_t LavaKingComponent::GetPlayersAt(std::int32_t stage, std::int32_t level) const {
    if (!Config()) {
        return 0;
    }
    if (stage > 0 && level < 1) {
        // The start of a stage is the end of the one before.
        const LavaKingConfig::StageData* previous = Config()->GetStage(stage - 1);
        // Stage 1 at level 0 becomes stage 0 at level 5 when that stage has 5 levels, so the crowd
        // doesn't jump between stages.
        level = previous ? std::max(previous->Levels(), 0) : 0;
        stage -= 1;
    }
    if (stage < 1 && level < 1) {
        return Config()->Players;
    }
    const LavaKingConfig::StageData* data = Config()->GetStage(stage);
    if (!data || data->PlayersBySteps.empty()) {
        return Config()->Players;
    }
    // Level 1 reads entry 0, and a level past the end reads the last entry. This matters to
    // GetLevelPlayersState, which asks for the level after the current one.
    const std::int32_t step = std::clamp(level - 1, 0, data->Levels() - 1);
    const MinMaxInt& range = data->PlayersBySteps[static_cast<size_t>(step)];
    // The seed makes the draw repeatable, so screens and model agree without saving the number.
    // Changing the seed would change crowds in the middle of a run. The upper bound is exclusive,
    // hence the added 1.
    SystemRandom random(level + Data().Day);
    return random.NextInt(range.Min, range.Max + 1);
}

LavaKingComponent::LevelPlayersState LavaKingComponent::GetLevelPlayersState(std::int32_t stage, std::int32_t level,
                                                                             std::int32_t deaths) const {
    const std::int32_t atLevel = GetPlayersAt(stage, level);
    const std::int32_t atNext = GetPlayersAt(stage, level + 1);
    const std::int32_t lives = Config() ? Config()->Lives : 0;
    // Each death moves a share of the crowd on. With 100 here, 60 at the next level and 1 death of
    // 3 lives, 20 have gone ahead and 13 are out: 87 remain in total, 67 of them still on this
    // level. With no lives configured the whole share applies.
    const float share =
        lives > 0 ? std::clamp(static_cast<float>(deaths) / static_cast<float>(lives), 0.0f, 1.0f) : 1.0f;
    const auto next = static_cast<std::int32_t>(engine::Math::RoundToEven(share * static_cast<float>(atNext)));
    const auto gone =
        static_cast<std::int32_t>(engine::Math::RoundToEven(share * static_cast<float>(atLevel - atNext)));
    LevelPlayersState state;
    state.TotalPlayers = atLevel - gone;
    state.CurrentLevelPlayers = atLevel - next - gone;
    state.NextLevelPlayers = next;
    return state;
}

std::string LavaKingComponent::SelectEquipmentForCurrentStage() const {
    const LavaKingConfig::StageData* stage = ActiveStageData();
    if (!stage || !stage->IsEquipmentStage()) {
        return {};
    }
    const std::int32_t campaignLevel = Profile().MainChain().Level();
    // The first pool whose cap reaches the campaign level wins, so the pools must be sorted by
    // cap. With caps 20 and 50, level 30 takes the second; level 80 exceeds both and keeps the
    // last.
    const LavaKingConfig::EquipmentRewardPool* pool = &stage->EquipmentPools.back();
    for (const LavaKingConfig::EquipmentRewardPool& candidate : stage->EquipmentPools) {
        if (candidate.MaxMainChainLevel >= campaignLevel) {
            pool = &candidate;
            break;
        }
    }
    if (pool->Items.empty()) {
        return {};
    }
    // Seeded by day and stage, so the choice can be repeated within a day and differs from stage
    // to stage only through the seed.
    SystemRandom random(Data().Day + Data().Stage);
    const Ref<EquipmentItemConfig>& item =
        pool->Items[static_cast<size_t>(random.NextInt(0, static_cast<int>(pool->Items.size())))];
    return item ? std::string(item->AssetName()) : std::string();
}

// --- The run --------------------------------------------------------------------------------------------------------

void LavaKingComponent::Activate() {
    Model& model = Data();
    model.LockTimestamp = 0;
    model.Day = TimeComponent::DayOfYear();
    model.StartPlayers = GetPlayersAt(0, 0);
    model.Stage = 0;
    model.Level = 0;
    model.Players = model.StartPlayers;
    model.Completed = false;
    model.Lives = Config() ? Config()->Lives : 0;
    model.Deaths = 0;
    // Comes last because the choice reads the Day and Stage set above.
    model.CurrentStageEquipmentItemName = SelectEquipmentForCurrentStage();
}

void LavaKingComponent::Win() {
    // A win after the last level changes nothing, so Level can't run past the stage.
    if (ActiveStageCompleted()) {
        return;
    }
    Model& model = Data();
    // Deaths counts the losses on the current level and starts over with the next. Lives are not
    // refilled here; they have to last the whole stage.
    model.Deaths = 0;
    model.Level += 1;
    model.Players = GetPlayersAt(model.Stage, model.Level);
}

void LavaKingComponent::Lose() {
    Model& model = Data();
    model.Lives -= 1;
    model.Deaths += 1;
    // The rivals play on while the player fails, so the total falls with each death even though
    // the level stays.
    model.Players = GetLevelPlayersState(model.Stage, model.Level, model.Deaths).TotalPlayers;
    if (model.Lives > 0) {
        return;
    }
    const std::int32_t minutes = Config() ? Config()->ResetAfterMinutes : 0;
    // The lock starts when the last life goes: 30 minutes in the config put it 1800 seconds ahead.
    model.LockTimestamp = TimeComponent::Timestamp() + minutes * 60;
    Achievements::LavaKingCompleted record;
    record.Win = false;
    record.Stage = model.Stage;
    Profile().Achievements().ProcessData(record, 1);
}

// The prize is split evenly among the players left, and the division drops the remainder: 1000
// gems among 30 players give 33. With no players the amount is 0 rather than a division by zero.
Ref<IReward> LavaKingComponent::GetStageReward() const {
    const LavaKingConfig::StageData* stage = ActiveStageData();
    const std::int32_t players = Data().Players;
    if (!stage) {
        return nullptr;
    }
    const Ref<EquipmentItemConfig> item = stage->IsEquipmentStage() ? CurrentStageEquipmentItem() : nullptr;
    if (item) {
        const std::int32_t amount = players > 0 ? stage->EquipmentRewardAmount / players : 0;
        return EquipmentItemReward::Make(item, amount);
    }
    const std::int32_t gems = players > 0 ? stage->Gems / players : 0;
    return New<GemsReward>(gems);
}

// The stage's levels are not checked here, so call it only once ActiveStageCompleted holds. After
// the last stage it returns null.
Ref<ReceivedRewards> LavaKingComponent::CompleteLavaKing() {
    Model& model = Data();
    if (model.Completed) {
        return nullptr;
    }
    // Has to be made before Stage moves on, as it reads the active stage and the saved item, and
    // StartStage replaces both.
    const Ref<IReward> reward = GetStageReward();
    const std::int32_t cleared = model.Stage;
    model.Stage += 1;
    // Stage is already the next one: with 3 stages, clearing index 2 makes it 3 and ends the run.
    model.Completed = Config() && model.Stage >= Config()->StagesCount();
    if (!model.Completed) {
        StartStage();
    }
    // Players still holds the count that finished the cleared stage; StartStage copies it but
    // doesn't change it.
    Analytics::SendEvent("LavaWinStage", Json::MakeObject({{"LavaStage", cleared}, {"Competitors", model.Players}}));
    Achievements::LavaKingCompleted record;
    record.Win = true;
    record.Stage = cleared;
    Profile().Achievements().ProcessData(record, 1);
    if (!reward) {
        return nullptr;
    }
    return Profile().Resources().CollectRewards(reward, ConfigName());
}

void LavaKingComponent::StartStage() {
    Model& model = Data();
    model.Level = 0;
    // The survivors of one stage are the starting crowd of the next, while lives and deaths begin
    // afresh.
    model.StartPlayers = model.Players;
    model.Lives = Config() ? Config()->Lives : 0;
    model.Deaths = 0;
    model.CurrentStageEquipmentItemName = SelectEquipmentForCurrentStage();
}

Ref<ReceivedRewards> LavaKingComponent::CheckAndCollectLevelBonus() {
    const LavaKingConfig::StageData* stage = ActiveStageData();
    if (!stage) {
        return nullptr;
    }
    for (const LavaKingConfig::LevelBonusReward& bonus : stage->LevelBonuses) {
        // Level is the number of wins, so this belongs after Win. The first matching bonus is
        // paid, and nothing records it as taken; call it once per win.
        if (bonus.Level == Data().Level && bonus.Reward) {
            return Profile().Resources().CollectRewards(bonus.Reward, ConfigName());
        }
    }
    return nullptr;
}

// Restores the run without handling payment. Stage and Level stay, so play resumes where the lives
// ran out, and Players keeps its last value until the next win or loss.
void LavaKingComponent::BuyContinue() {
    Model& model = Data();
    model.Deaths = 0;
    model.LockTimestamp = 0;
    model.Lives = Config() ? Config()->Lives : 0;
}

std::string LavaKingComponent::ConfigName() const {
    return Config() ? std::string(Config()->AssetName()) : std::string("LavaKing");
}

// --- Profile hooks --------------------------------------------------------------------------------------------------

void LavaKingComponent::Load() {
    // Fills in the starting crowd for a profile that has never had a run, so it isn't shown as
    // empty before Activate.
    if (Data().StartPlayers < 1) {
        Data().StartPlayers = GetPlayersAt(0, 0);
    }
}

std::vector<Ref<IPurchaseProduct>> LavaKingComponent::GetPurchaseProducts() {
    if (!Config()) {
        return {};
    }
    // The config is itself the product on sale.
    return {Config()};
}

}
