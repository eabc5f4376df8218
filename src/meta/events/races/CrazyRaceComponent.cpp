/*
 * Keeps the rules of the crazy race over the saved Model: StartRace opens a race, and battles and
 * the passing of time move it on. OnMainBattleResult and Simulate both let the bots catch up first
 * and then call ResolveOutcome, which ends the race in WinRace or FailRace. A win stays until its
 * reward is claimed and the ended launch is acknowledged, while a failure returns to Idle at once.
 */
#include "meta/events/races/CrazyRaceComponent.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE_ENUM(CrazyRaceComponent::RaceStates, Idle, Racing, Won);

DESCRIBE(CrazyRaceComponent::Model, EventActiveByTimeModel) {
    FIELD(RaceState);
    FIELD(Level);
    FIELD(FinishPlace);
    FIELD(RaceStartTimestamp);
    FIELD(LastSimTimestamp);
    FIELD(StartPopupOfferedAt);
    FIELD(RewardClaimed);
    FIELD(EnteredWindow);
    FIELD(RaceFailedPending);
    FIELD(LastSeenPlace);
    FIELD(Bots);
}

PROFILE_COMPONENT_WITH_MODEL(CrazyRace, CrazyRaceComponent, "CrazyRace");

CrazyRaceComponent* CrazyRaceComponent::Current() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->CrazyRace() : nullptr;
}

// --- Derived values ------------------------------------------------------------------------------------------------

int CrazyRaceComponent::RaceLevels() const {
    return Config() ? Config()->RaceLevels : 0;
}

bool CrazyRaceComponent::CanStart() const {
    return CanStartRace();
}

// A race still running when the launch ends counts as failed here too, as only a won one is
// excluded. EnteredWindow keeps this true until AcknowledgeCompleted or ResetRace clears it.
bool CrazyRaceComponent::IsFailedWindow() const {
    return !IsActive() && Data().EnteredWindow && !IsWon();
}

int CrazyRaceComponent::BotsFinished() const {
    const int levels = RaceLevels();
    return static_cast<int>(
        std::ranges::count_if(Data().Bots, [levels](const Bot& bot) { return bot.Level >= levels; }));
}

// Ranks a bot among the other bots and the player, 1 being first; a bad index gives 0. Ties go to
// the player, then to the lower index: with the player on 5 and bots on 5, 7 and 5, the last bot
// is behind the player, the first bot and the second, so its place is 4.
int CrazyRaceComponent::GetBotPlace(int index) const {
    const std::vector<Bot>& bots = Data().Bots;
    if (index < 0 || index >= static_cast<int>(bots.size())) {
        return 0;
    }
    const int level = bots[static_cast<std::size_t>(index)].Level;
    int place = 1;
    if (Data().Level >= level) {
        ++place;
    }
    for (int other = 0; other < static_cast<int>(bots.size()); ++other) {
        const int otherLevel = bots[static_cast<std::size_t>(other)].Level;
        if (other != index && (otherLevel > level || (otherLevel == level && other < index))) {
            ++place;
        }
    }
    return place;
}

int CrazyRaceComponent::DisplayPlace() const {
    return IsWon() ? Data().FinishPlace : PlayerPlace();
}

RewardList CrazyRaceComponent::FinishRewards() const {
    if (!Config() || Config()->RewardsByPlace.empty()) {
        return {};
    }
    const int last = static_cast<int>(Config()->RewardsByPlace.size()) - 1;
    // Places beyond the list take its last entry: with two entries, place 3 gives index 1.
    const int index = std::clamp(Data().FinishPlace - 1, 0, last);
    return Config()->RewardsByPlace[static_cast<std::size_t>(index)].Rewards;
}

// Must agree with ResolveOutcome, where more than two finished bots fail the race.
bool CrazyRaceComponent::StopsCatchUp(const Bot&) const {
    return BotsFinished() >= 3;
}

// --- The race ------------------------------------------------------------------------------------------------------

void CrazyRaceComponent::StartRace() {
    if (!CanStart()) {
        return;
    }
    Model& race = Data();
    race.FinishPlace = 0;
    race.RewardClaimed = false;
    race.EnteredWindow = true;
    race.RaceFailedPending = false;
    race.RaceState = RaceStates::Racing;
    race.Level = 0;
    race.StartPopupOfferedAt = 0;
    SubtractiveRandom random(TimeComponent::Timestamp());
    GenerateBots(random);
    race.LastSeenPlace = 1;
    race.RaceStartTimestamp = Timestamp();
    race.LastSimTimestamp = race.RaceStartTimestamp;
    Analytics::SendEvent("CrazyRaceStart");
}

std::int32_t CrazyRaceComponent::NextStepTime(int groupIdx, SubtractiveRandom& random) const {
    const std::vector<CrazyRaceConfig::BotGroup>& groups = Config()->BotGroups;
    if (groups.empty()) {
        return 0;
    }
    const CrazyRaceConfig::BotGroup& group =
        groups[static_cast<std::size_t>(std::clamp(groupIdx, 0, static_cast<int>(groups.size()) - 1))];
    // The + 1 makes the upper end reachable, as the config promises for both ranges. A group index
    // out of range is clamped to the nearest group.
    std::int32_t step = random.Next(group.TimePerLevel.Min, group.TimePerLevel.Max + 1);
    if (group.PauseChance > 0.0f && random.NextDouble() < group.PauseChance) {
        step += random.Next(group.PauseDuration.Min, group.PauseDuration.Max + 1);
    }
    return step;
}

void CrazyRaceComponent::ResolveOutcome() {
    if (!IsRacing()) {
        return;
    }
    // The player's finish is tested first, so it wins even if the same catch-up brought the third
    // bot home.
    if (RaceCompleted()) {
        WinRace();
    } else if (BotsFinished() > 2) {
        FailRace();
    }
}

void CrazyRaceComponent::WinRace() {
    Data().RaceState = RaceStates::Won;
    PendingProgressAnim = true;
    Analytics::SendEvent("CrazyRaceWin");
}

void CrazyRaceComponent::FailRace() {
    Model& race = Data();
    race.RaceState = RaceStates::Idle;
    race.RaceFailedPending = true;
    race.StartPopupOfferedAt = 0;
    PendingProgressAnim = true;
    Analytics::SendEvent("CrazyRaceFail", engine::Json::MakeObject({{"LvlAmount", race.Level}}));
}

// A lost battle still moves the bots and can therefore fail the race. FinishPlace has to be set
// before ResolveOutcome, because WinRace does not set it: with one bot home before the catch-up,
// the place is 1 + 1 = 2.
void CrazyRaceComponent::OnMainBattleResult(bool win) {
    if (!IsRacing() || !IsActive()) {
        return;
    }
    const int finishedBefore = BotsFinished();
    AdvanceBots();
    if (win && !RaceCompleted()) {
        Data().Level += 1;
        if (RaceCompleted()) {
            Data().FinishPlace = std::clamp(finishedBefore + 1, 1, 3);
        }
    }
    ResolveOutcome();
}

void CrazyRaceComponent::Simulate() {
    if (!IsRacing()) {
        return;
    }
    AdvanceBots();
    ResolveOutcome();
}

Ref<ReceivedRewards> CrazyRaceComponent::ClaimReward() {
    if (!HasUnclaimedReward()) {
        return nullptr;
    }
    // Marked before the rewards are collected, so a repeated call finds nothing left to claim.
    Data().RewardClaimed = true;
    return Owner().Resources().CollectRewards(FinishRewards(), Config()->AssetName(), false);
}

// Does nothing while the launch is active or a reward waits, so neither a running event nor an
// unclaimed win can be dismissed.
void CrazyRaceComponent::AcknowledgeCompleted() {
    if (IsActive() || HasUnclaimedReward()) {
        return;
    }
    Model& race = Data();
    race.RaceState = RaceStates::Idle;
    race.EnteredWindow = false;
    race.RaceFailedPending = false;
}

// --- The launch ----------------------------------------------------------------------------------------------------

void CrazyRaceComponent::ResetRace() {
    Model& race = Data();
    race.Level = 0;
    race.FinishPlace = 0;
    race.RaceState = RaceStates::Idle;
    race.RewardClaimed = false;
    race.Bots.clear();
    race.EnteredWindow = false;
    race.RaceFailedPending = false;
    race.StartPopupOfferedAt = 0;
}

}
