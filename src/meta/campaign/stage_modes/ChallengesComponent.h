#pragma once

#include "meta/campaign/stage_modes/ChallengesConfig.h"
#include "meta/campaign/stage_modes/StageModeBaseComponent.h"

#include <vector>

namespace game {

class Battle;
class IDroppedReward;

/// The challenges: a battle a stage on the challenges in turn, paid with a ticket when it is won; tickets refill with
/// time, top up daily and come for advertisements, and a passed stage can be completed again at once. Its tickets
/// follow the rules of every ticket-based mode, but for a refill that fills the stock, which leaves the refill clock
/// where it was.
class ChallengesComponent final : public StageModeBaseComponent<ChallengesComponent, ChallengesConfig> {
public:
    /// Saved under "Challenges".
    class Model final : public StageModeModelBase {};

    /// The identifier of its advertisements and the source of its grants and spendings.
    std::string Name() const override { return "Challenges"; }
    /// The name that purchases of challenge tickets have always been recorded under.
    std::string TicketsBuySource() const override { return "ChallengeTicketsBuy"; }
    /// The challenges show no rewards of the last stage.
    std::vector<Ref<IReward>> GetLastCompletedRewards() override { return {}; }
    void Start() override;
    Ref<ArenaConfig> GetArenaConfig() override;
    /// Unlike the other stage modes, a challenge's enemies are weighed against the hero's power.
    ArenaConfig::ScaleConfig GetScaleConfig() override;

    /// The challenge of the current stage; the list repeats. None with an empty list.
    const ChallengeConfig* Challenge() const;
    void StartChallenge();

protected:
    void OnRefillFilled() override {}
    std::vector<Ref<IReward>> FastCompleteRewards(int stage) const override;
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle) override;

private:
    void SendEndLevelEvent(bool win, int stage) const;
};

}
