#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace game {

class Button;
class CrazyRaceRacerUI;
class RewardsTooltipShowTooltip;
class Text;

/// The crazy race's screen: the player's track and the bots', the medals of the first three places, the time left
/// and what the race is at. It catches the bots up every second; a won race's chest is claimed here.
class CrazyRaceUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<CrazyRaceRacerUI>> Rows;  ///< Row 0 is the player, row i the bot i - 1.
    Handle<Text> TimerText;
    Handle<Text> DescriptionText;
    std::vector<Handle<RewardsTooltipShowTooltip>> RewardTooltips;  ///< By place.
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
    void OnRaceClaimed();

private:
    DESCRIBED;

    void WhenDestroyed() override;
    void EnsureInit();
    void TickEverySecond();
    void RefreshPlayerRow();
    void RefreshBotRow(int row);
};

}
