#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class ChampionsBattleSlotUI;
class ChampionsBattleVictoryUI;
class RewardsTooltipShowTooltip;
class Text;

/// The champions bracket: the stage and its time left over three rows of seats (quarterfinal, semifinal, final). It
/// simulates and redraws every frame, shows the victory popup once after a win, and after a loss its closing resets
/// the bracket so that a new one can start.
class ChampionsBattleUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> StageText;
    Handle<Text> TimerText;
    Handle<SceneObject> ActivePanel;
    Handle<SceneObject> LostPanel;
    std::vector<Handle<ChampionsBattleSlotUI>> QuarterfinalSlots;
    std::vector<Handle<ChampionsBattleSlotUI>> SemifinalSlots;
    std::vector<Handle<ChampionsBattleSlotUI>> FinalSlots;
    Handle<ChampionsBattleVictoryUI> VictoryUITemplate;
    Handle<RewardsTooltipShowTooltip> CupTooltip;
    bool VictoryShown = false;
    bool RewardClaimed = false;

    void Open();
    /// Claims the win reward once and shows it; the bracket stays open.
    void ClaimAndClose();
    void CloseWindow();
    void Refresh();

private:
    void EachFrame() override;
    void WhenDestroyed() override;
    void TryShowVictory();
};

}
