#pragma once

#include "meta/modes/traveling/TravelingConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace game {

class Button;
class InputLockOverlay;
class ModalWindow;
class Text;
class TextUI;
class TravelingBattleUI;

/// The traveling window: the choice of a multiplier with its energy cost, then the journey with its timer and gold
/// counter; it cannot be left while the journey runs, and at its end it shows what the journey paid.
class TravelingUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<game::ModalWindow> ModalWindow;
    std::vector<Handle<game::Button>> CloseButtons;
    Handle<game::TravelingBattleUI> TravelingBattleUI;  ///< Optional.
    Handle<Text> GoldCollectedText;                     ///< Optional.
    float CollectEffectTime = 0.5f;
    Handle<game::Button> StartButton;
    Handle<SceneObject> StartTextContainer;       ///< Optional.
    Handle<SceneObject> TravelingTextContainer;   ///< Optional.
    Handle<Text> StartCostText;                   ///< Optional.
    Handle<SceneObject> MultiplierContainer;      ///< Optional.
    Handle<game::Button> PrevMultiplierButton;    ///< Optional.
    Handle<game::Button> NextMultiplierButton;    ///< Optional.
    Handle<Text> MultiplierText;                  ///< Optional.
    Handle<SceneObject> TravelingTimerContainer;  ///< Optional.
    Handle<Text> TravelingRemainTimeText;         ///< Optional.
    Handle<game::Button> AfkChestButton;          ///< Optional.
    Handle<SceneObject> TapToCloseContainer;      ///< Optional.
    int SelectedMultiplierIndex = 0;
    float TravelingElapsedTime = 0.0f;
    int CollectedGold = 0;
    int VisibleCollectedGold = 0;
    int PrevVisibleCollectedGold = 0;
    float CollectEffectRemainTime = 0.0f;
    Handle<InputLockOverlay> InputLock;
    Handle<TextUI> InputLockedMessage;

    /// Shows the window when traveling is open, else the gate's locked description.
    static void Open();

    void OnStartButton();
    void OnPrevMultiplierButton();
    void OnNextMultiplierButton();
    void OnAfkChestButton();
    void Close() override;
    void SetMultiplierIndex(int index);
    void RefreshAll();
    void StartTraveling();
    void CompleteTraveling();
    void UpdateTraveling();
    void AddTravelingCollectedGold(int amount);
    void ShowInputLockedWhileTraveling();
    void ShowNotEnoughEnergy();
    const TravelingConfig::MultiplierData& SelectedMultiplier() const;

private:
    void WhenCreated() override;
    void EachFrame() override;
    bool IsTraveling() const;
    void RefreshSelector();
    void RefreshCost();
    void RefreshTimer();
    void RefreshGold();

    int _shownRemain = -1;  ///< The seconds the timer text shows; the text is made again only when they change.
};

}
