/*
 * Moves the profile's space race through its saved states: StartRace goes from Idle to Racing, and
 * ResolveStageOutcome then turns it to StageWon or back to Idle. Simulate and OnMainBattleResult
 * both let the bots catch up before the outcome is settled. ClaimStage grants a won stage and
 * opens the next, while AcknowledgeCompleted puts away a finished launch. What the screens read is
 * derived from the saved Model and the configuration on each call.
 */
#include "meta/events/races/SpaceRaceComponent.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(SpaceRaceComponent::RaceStates, Idle, Racing, StageWon);

DESCRIBE(SpaceRaceComponent::Model, EventActiveByTimeModel) {
    FIELD(RaceState);
    FIELD(Stage);
    FIELD(Level);
    FIELD(StageStartTimestamp);
    FIELD(LastSimTimestamp);
    FIELD(StartPopupOfferedAt);
    FIELD(StageRewardClaimed);
    FIELD(EnteredWindow);
    FIELD(StageFailedPending);
    FIELD(LastSeenPlace);
    FIELD(Bots);
}

PROFILE_COMPONENT_WITH_MODEL(SpaceRace, SpaceRaceComponent, "SpaceRace");

SpaceRaceComponent* SpaceRaceComponent::Current() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->SpaceRace() : nullptr;
}

// --- Derived values ------------------------------------------------------------------------------------------------

const SpaceRaceConfig::StageData* SpaceRaceComponent::ActiveStage() const {
    if (!Config() || Config()->Stages.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(Config()->Stages.size()) - 1;
    // With 3 stages, a saved Stage of 5 reads index 2, so a list that became shorter is still read
    // within its bounds.
    return &Config()->Stages[static_cast<std::size_t>(std::clamp(Data().Stage, 0, last))];
}

int SpaceRaceComponent::StageLevels() const {
    const SpaceRaceConfig::StageData* stage = ActiveStage();
    return stage ? stage->Levels : 0;
}

int SpaceRaceComponent::StagesCount() const {
    return Config() ? static_cast<int>(Config()->Stages.size()) : 0;
}

bool SpaceRaceComponent::IsWonFinal() const {
    return IsStageWon() && Data().Stage >= StagesCount() - 1;
}

bool SpaceRaceComponent::AnyBotReachedTop() const {
    const int levels = StageLevels();
    return std::ranges::any_of(Data().Bots, [levels](const Bot& bot) { return bot.Level >= levels; });
}

bool SpaceRaceComponent::CanStart() const {
    return ActiveStage() && CanStartRace();
}

bool SpaceRaceComponent::IsFailedWindow() const {
    // Also true when the launch ends between two stages: after a claim the state is Idle, but
    // EnteredWindow stays set.
    return !IsActive() && Data().EnteredWindow && !IsWonFinal() && !IsStageWon();
}

bool SpaceRaceComponent::PlayerHasMedal() const {
    const int level = Data().Level;
    return std::ranges::none_of(Data().Bots, [level](const Bot& bot) { return bot.Level > level; });
}

int SpaceRaceComponent::MedalBotSlot() const {
    if (PlayerHasMedal()) {
        return -1;
    }
    int slot = -1;
    int best = Data().Level;
    const std::vector<Bot>& bots = Data().Bots;
    for (int index = 0; index < static_cast<int>(bots.size()); ++index) {
        // The strict comparison keeps the earliest of tied bots: with the player at 2 and bots at
        // 4, 5 and 5, the slot is 1.
        if (bots[static_cast<std::size_t>(index)].Level > best) {
            best = bots[static_cast<std::size_t>(index)].Level;
            slot = index;
        }
    }
    return slot;
}

bool SpaceRaceComponent::StopsCatchUp(const Bot& stepped) const {
    return stepped.Level >= StageLevels();
}

// --- The race ------------------------------------------------------------------------------------------------------

void SpaceRaceComponent::StartRace() {
    if (!CanStart()) {
        return;
    }
    Model& race = Data();
    // A failed stage keeps its Level, so a retry has to clear it here. Stage is left alone, so the
    // same stage is raced again.
    race.Level = 0;
    race.StageRewardClaimed = false;
    race.EnteredWindow = true;
    race.RaceState = RaceStates::Racing;
    race.StageFailedPending = false;
    race.StartPopupOfferedAt = 0;
    SubtractiveRandom random(TimeComponent::Timestamp());
    GenerateBots(random);
    race.LastSeenPlace = 1;
    race.StageStartTimestamp = Timestamp();
    // Both times begin equal, so the bots' first catch-up counts no time from before the start.
    race.LastSimTimestamp = race.StageStartTimestamp;
    Analytics::SendEvent("ZenitharStart");
}

// Needs a configuration. Both indexes are clamped: with two ranges, Stage 4 reads range 1. An
// empty list of groups or ranges gives a default range.
MinMaxInt SpaceRaceComponent::GetBotTime(int groupIdx) const {
    const std::vector<SpaceRaceConfig::BotGroup>& groups = Config()->BotGroups;
    if (groups.empty()) {
        return {};
    }
    const int lastGroup = static_cast<int>(groups.size()) - 1;
    const SpaceRaceConfig::BotGroup& group = groups[static_cast<std::size_t>(std::clamp(groupIdx, 0, lastGroup))];
    if (group.TimePerLevelByStage.empty()) {
        return {};
    }
    const int lastRange = static_cast<int>(group.TimePerLevelByStage.size()) - 1;
    return group.TimePerLevelByStage[static_cast<std::size_t>(std::clamp(Data().Stage, 0, lastRange))];
}

std::int32_t SpaceRaceComponent::NextStepTime(int groupIdx, SubtractiveRandom& random) const {
    const MinMaxInt range = GetBotTime(groupIdx);
    // The added 1 lets Max itself be drawn, as Next leaves out its upper bound. A reversed range
    // such as 50 to 30 becomes Next(50, 51), which gives 50.
    return random.Next(range.Min, std::max(range.Min, range.Max) + 1);
}

void SpaceRaceComponent::ResolveStageOutcome() {
    if (!IsRacing()) {
        return;
    }
    // The player is tested first, so a shared finish is a win: on a ladder of 10, a battle won at
    // level 9 takes the stage even if a bot reached 10 in the same catch-up.
    if (StageCompleted()) {
        WinStage();
    } else if (AnyBotReachedTop()) {
        FailStage();
    }
}

void SpaceRaceComponent::WinStage() {
    Data().RaceState = RaceStates::StageWon;
    PendingProgressAnim = true;
    // Stage counts from 0 but is reported from 1.
    Analytics::SendEvent("ZenitharWinStage", engine::Json::MakeObject({{"Stage", Data().Stage + 1}}));
}

void SpaceRaceComponent::FailStage() {
    Model& race = Data();
    race.RaceState = RaceStates::Idle;
    race.StageFailedPending = true;
    // MarkShown writes just over a value below 1, so clearing this lets the retry's offer get its
    // own moment.
    race.StartPopupOfferedAt = 0;
    PendingProgressAnim = true;
    Analytics::SendEvent("ZenitharFailStage",
                         engine::Json::MakeObject({{"Stage", race.Stage + 1}, {"LvlAmount", race.Level}}));
}

void SpaceRaceComponent::OnMainBattleResult(bool win) {
    if (!IsRacing() || !IsActive()) {
        return;
    }
    // The order matters: the bots catch up to now, the win lifts the player, and the outcome is
    // then settled once over both.
    AdvanceBots();
    if (win && !StageCompleted()) {
        Data().Level += 1;
    }
    ResolveStageOutcome();
}

void SpaceRaceComponent::Simulate() {
    if (!IsRacing()) {
        return;
    }
    AdvanceBots();
    ResolveStageOutcome();
}

Ref<ReceivedRewards> SpaceRaceComponent::ClaimStage() {
    if (!HasUnclaimedReward()) {
        return nullptr;
    }
    Model& race = Data();
    // Set before the rewards are collected, so a claim made meanwhile finds nothing left to grant.
    race.StageRewardClaimed = true;
    // Read before Stage moves on below; afterwards ActiveStage would give the next stage's
    // rewards.
    const RewardList rewards = ActiveStage() ? ActiveStage()->Rewards : RewardList();
    const Ref<ReceivedRewards> received = Owner().Resources().CollectRewards(rewards, Config()->AssetName(), false);
    // With 3 stages, claiming stage 0 opens stage 1 as Idle. Claiming stage 2 changes no more: the
    // state stays StageWon with the claim marked, so IsWonFinal holds and nothing can be claimed
    // twice.
    if (race.Stage < StagesCount() - 1) {
        race.StageRewardClaimed = false;
        race.Stage += 1;
        race.Level = 0;
        race.RaceState = RaceStates::Idle;
    }
    return received;
}

void SpaceRaceComponent::AcknowledgeCompleted() {
    if (IsActive() || HasUnclaimedReward()) {
        return;
    }
    Model& race = Data();
    race.RaceState = RaceStates::Idle;
    // Must be cleared along with the state: after a final win, Idle with EnteredWindow still set
    // would read as a failed window.
    race.EnteredWindow = false;
    race.StageFailedPending = false;
}

// --- The launch ----------------------------------------------------------------------------------------------------

void SpaceRaceComponent::ResetRace() {
    // The timestamps and LastSeenPlace are left as they are, because StartRace sets them anew.
    Model& race = Data();
    race.Stage = 0;
    race.Level = 0;
    race.RaceState = RaceStates::Idle;
    race.StageRewardClaimed = false;
    race.Bots.clear();
    race.EnteredWindow = false;
    race.StageFailedPending = false;
    race.StartPopupOfferedAt = 0;
}

}
