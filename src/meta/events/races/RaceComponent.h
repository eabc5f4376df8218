#pragma once

#include "core/random/SubtractiveRandom.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/BattleResult.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/races/RaceBots.h"
#include "meta/events/races/RaceStartOffer.h"
#include "meta/profile/Game.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What every race event keeps alike: the player climbs a ladder one level for each won campaign battle while bots
/// climb by themselves and are caught up only when someone looks, one bot step at a time. The race itself says how
/// tall the ladder is (`LadderLevels`), when a catch-up stops (`StopsCatchUp`), whether it stands won (`StandsWon`),
/// how long a bot's next step takes (`NextStepTime`), how a battle counts (`OnMainBattleResult`), how a new launch
/// clears it (`ResetRace`) and what the lapsed start offer is told as (`StartOfferCancelEvent`). Its model holds
/// `RaceState`, `Level`, `LastSimTimestamp`, `StartPopupOfferedAt`, `LastSeenPlace` and `Bots`.
template <class TComponent, class TConfig>
class RaceComponent : public EventActiveByTimeComponent<TComponent, TConfig> {
public:
    using Bot = RaceBots::Bot;

    static constexpr const char* TooltipOvertakenKey = "daily_competitions_ui.tooltip.overtaken";
    static constexpr const char* TooltipLeadingKey = "daily_competitions_ui.tooltip.overtook_first";
    static constexpr const char* TooltipVictoryKey = "daily_competitions_ui.tooltip.finish_first";

    /// The last campaign battle counted, by identity. Not saved.
    Ref<BattleResult> LastProcessedBattle;
    /// A race was won or failed and its screen should show it. Not saved.
    bool PendingProgressAnim = false;

    void BeforeMainMenuLoaded() override {
        this->RefreshEventActivity();
        if (IsRacing() && !this->IsActive()) {
            this->Data().RaceState = TComponent::RaceStates::Idle;
        }
        ExpireStartPopupIfStale();
        bool win = false;
        TryConsumeMainBattle(win);
        Self().Simulate();
    }

    /// Counts the last main battle once; false when there was none to count.
    bool TryConsumeMainBattle(bool& win) {
        win = false;
        if (!IsRacing() || !this->IsActive()) {
            return false;
        }
        const Ref<BattleResult>& result = Game::LastBattleResult();
        if (!result || result->Type != BattleType::Main || result == LastProcessedBattle) {
            return false;
        }
        LastProcessedBattle = result;
        win = result->Results == BattleStats::Results::Win;
        Self().OnMainBattleResult(win);
        return true;
    }

    bool TakeProgressAnim() {
        const bool pending = PendingProgressAnim;
        PendingProgressAnim = false;
        return pending;
    }

    void MarkStartPopupShown() {
        const auto& config = this->Config();
        RaceStartOffer::MarkShown(config ? config->Feature.Get() : nullptr, this->Data().StartPopupOfferedAt);
    }

    void MarkInterfaceSeen() { this->Data().LastSeenPlace = PlayerPlace(); }

    void ExpireStartPopupIfStale() {
        if (!this->Config()) {
            return;
        }
        auto& race = this->Data();
        RaceStartOffer::ExpireIfStale(race.RaceState == TComponent::RaceStates::Idle,
                                      this->Config()->StartOfferExpireSeconds, TComponent::StartOfferCancelEvent,
                                      race.StartPopupOfferedAt);
    }

    // --- What the screens read --------------------------------------------------------------------------------

    const auto& Race() const { return this->Data(); }
    const std::vector<Bot>& Bots() const { return this->Data().Bots; }
    bool IsRacing() const { return this->Data().RaceState == TComponent::RaceStates::Racing; }
    /// A race may start: the launch is active, no race runs, the feature is unlocked and, where the configuration
    /// asks it, a campaign level was completed today.
    bool CanStartRace() const {
        const auto& config = this->Config();
        if (!this->IsActive() || this->Data().RaceState != TComponent::RaceStates::Idle || !config) {
            return false;
        }
        if (config->Feature && !config->Feature->IsUnlocked()) {
            return false;
        }
        if (config->RequireDailyLevelForOffer) {
            return this->Owner().MainChain().DailyHistory().CurrentCompletedLevels > 0;
        }
        return true;
    }
    bool StartPopupShown() const { return this->Data().StartPopupOfferedAt > 0; }

    /// One more than the bots strictly above the player.
    int PlayerPlace() const {
        const int level = this->Data().Level;
        const auto above =
            std::ranges::count_if(this->Data().Bots, [level](const Bot& bot) { return bot.Level > level; });
        return 1 + static_cast<int>(above);
    }

    /// Empty when the button has nothing to say.
    std::string TooltipKey() const {
        if (Self().StandsWon()) {
            return TooltipVictoryKey;
        }
        if (!IsRacing()) {
            return {};
        }
        const int place = PlayerPlace();
        if (this->Data().LastSeenPlace > 0 && place > this->Data().LastSeenPlace) {
            return TooltipOvertakenKey;
        }
        return place == 1 ? TooltipLeadingKey : std::string();
    }

protected:
    void OnActivated() override { Self().ResetRace(); }
    void OnBeforeDeactivated() override { this->Data().RaceState = TComponent::RaceStates::Idle; }

    void GenerateBots(SubtractiveRandom& random) {
        const float totalWeight = RaceBots::TotalWeight(this->Config()->BotGroups);
        std::vector<Bot>& bots = this->Data().Bots;
        bots.clear();
        for (int index = 0; index < this->Config()->BotsCount; ++index) {
            Bot bot;
            bot.GroupIdx = PickWeightedGroupIdx(random, totalWeight);
            bot.Name = PickBotName(random);
            bot.Avatar = PickBotAvatar(random);
            bot.NextStepIn = Self().NextStepTime(bot.GroupIdx, random);
            bots.push_back(bot);
        }
    }

    int PickWeightedGroupIdx(SubtractiveRandom& random, float totalWeight) const {
        return RaceBots::PickWeightedGroupIdx(random, this->Config()->BotGroups, totalWeight);
    }

    std::string PickBotName(SubtractiveRandom& random) const {
        return RaceBots::PickBotName(random, this->Owner().Avatar().Config());
    }

    std::int32_t PickBotAvatar(SubtractiveRandom& random) const {
        return RaceBots::PickBotAvatar(random, this->Owner().Avatar().Config());
    }

    /// Catches the bots up to now, or to the launch's end, until the race says to stop.
    void AdvanceBots() {
        auto& race = this->Data();
        const std::int32_t now = std::min(this->Timestamp(), race.EndTimestamp);
        const RaceBots::StepTime nextStepTime = [this](int groupIdx, SubtractiveRandom& random) {
            return Self().NextStepTime(groupIdx, random);
        };
        const RaceBots::Finished finished = [this](const std::vector<Bot>&, const Bot& stepped) {
            return Self().StopsCatchUp(stepped);
        };
        const int levels = Self().LadderLevels();
        race.LastSimTimestamp =
            RaceBots::AdvanceBots(race.Bots, levels, race.LastSimTimestamp, now, nextStepTime, finished);
    }

    int NextBotToStep() const { return RaceBots::NextBotToStep(this->Data().Bots, Self().LadderLevels()); }

    void DecrementRunningBots(std::int32_t seconds) {
        RaceBots::DecrementRunningBots(this->Data().Bots, Self().LadderLevels(), seconds);
    }

private:
    TComponent& Self() { return static_cast<TComponent&>(*this); }
    const TComponent& Self() const { return static_cast<const TComponent&>(*this); }
};

}
