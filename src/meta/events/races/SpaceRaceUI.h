#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace game {

class Button;
class RewardsTooltipShowTooltip;
class SpaceRaceRacerUI;
class Text;

/// A stage's screen of the space race: the player's rocket and the bots', the leader's medal, the time left and what
/// the stage is at. It catches the bots up every second; a won stage's chest is claimed here, which offers the next
/// stage, and a lost one offers the stage again.
class SpaceRaceUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<SpaceRaceRacerUI>> Rows;  ///< Row 0 is the player, row i the bot i - 1.
    Handle<Text> TimerText;
    Handle<Text> DescriptionText;
    Handle<RewardsTooltipShowTooltip> RewardTooltip;
    Handle<SceneObject> TapToContinue;
    Handle<SceneObject> CloseButton;
    Handle<SceneObject> CloseBottomButton;
    Handle<Button> ClaimButton;
    bool Initialized = false;
    bool ClaimPending = false;
    bool SuppressAcknowledge = false;

    void ShowWithoutActivation();
    void ShowProgress();
    void Refresh();
    void Tick();
    void Close();
    std::string GetDescription() const;
    void UpdateContinueState();
    void OnTapToContinue();
    void OnCloseOrClaim();
    void OnClaimChest();
    void OnStageClaimed();

private:
    DESCRIBED;

    void WhenDestroyed() override;
    void EnsureInit();
    void TickEverySecond();
    void RefreshPlayerRow();
    void RefreshBotRow(int row);
};

}
