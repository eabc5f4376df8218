#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
}

namespace game {

class BattlePauseUI;
class BattleUnpauseTimerCountdownUI;
class Button;
class IReward;
class ItemIconUI;
class MetaResourceDisplay;
class ReceivedRewards;
class ShopPackOfferConfig;
class TurrholdBaseHealthUI;
class TurrholdBattle;
class TurrholdFadeScreen;
class TurrholdLoseUI;
class VictoryFlowConfig;
class WaveBattleProgressUI;

/// The screens of the tower-defence scene: the peace panel (coins, the start button with the next stage and its
/// reward or the cooldown, exit, cheats) or the battle panel (base health, pause), and the flows between them: the
/// start of a fight behind the fade, the victory with its rewards, and the loss with its offer.
class TurrholdUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> PeacePanel;
    Handle<SceneObject> BattlePanel;
    Handle<game::MetaResourceDisplay> ResourcePanel;  ///< Also where flying coins start, when the event says so.
    Handle<Button> StartBattleButton;
    Handle<Label> StartBattleWave;  ///< The stage, or the cooldown.
    Handle<ItemIconUI> StartBattleReward;
    Handle<Button> CompletedBattleButton;  ///< Shown once every stage is won.
    Handle<Label> CompletedBattleWave;
    Handle<Button> ExitButton;
    Handle<SceneObject> CheatPanel;
    Handle<game::TurrholdBaseHealthUI> BaseHealthUI;
    Handle<Button> PauseButton;
    Handle<game::WaveBattleProgressUI> ArcherBattleProgressUI;
    Handle<game::BattlePauseUI> BattlePauseUITemplate;
    Handle<TurrholdLoseUI> LoseUI;
    Handle<TurrholdFadeScreen> FadeScreen;

    Handle<BattleUnpauseTimerCountdownUI> UnpauseTimerUI;  ///< The countdown on show.
    Handle<game::BattlePauseUI> BattlePauseUI;             ///< The pause popup that is open.
    int32_t LastShownCooldownSeconds = -1;
    bool CoinFlyInitialized = false;
    int32_t LastShownStageForReward = -1;

    /// The scene runtime, or none.
    static Ref<game::TurrholdBattle> TurrholdBattle();
    /// False without a cheat panel.
    bool IsCheatPanelActive() const;
    void SetIsCheatPanelActive(bool active);

    void ShowPeace();
    void ShowBattle();
    void SetPanel(Handle<SceneObject> panel);
    void InitBaseHealthUI();
    void HideBattlePanel();
    void CollectStageRewards();

    Routine StartBattleFlow();
    Routine EndBattleFlow(bool victory, std::vector<Ref<IReward>> stageRewards);
    Routine VictoryFlow();
    Routine LoseFlow();
    Routine WaitDrops();
    Routine ShowVictoryResult();
    Routine LoseCloseRoutine();

    void HandleBattleFinished(bool victory, const std::vector<Ref<IReward>>& stageRewards);
    /// What the victory popup shows of a grant: a bundle (the stage chest's draw of a stage with several rewards)
    /// opened into the rewards it holds.
    static std::vector<Ref<IReward>> RewardsToShow(const ReceivedRewards& received);
    void ShowLoseResult();
    Ref<ShopPackOfferConfig> GetFallbackShopOffer();
    void OnLoseClose();

    void OnStartBattle();
    void OnExit();
    void OnPause();
    void PauseOnClose();
    void ShowUnpauseTimer();
    void OnPauseExitClick();
    void DestroyPauseUI();

    void InitCoinFlySource();
    void UpdateStartButton();
    void UpdateStartBattleReward();

private:
    bool IsInPeace() const;
    /// The delays of the victory flow; none without the event's configuration.
    Ref<VictoryFlowConfig> VictoryTiming() const;
    Routine PlayWinEffect(Ref<VictoryFlowConfig> timing);
    void SubscribeBattleFinished();
    void UnsubscribeBattleFinished();
    void BindPauseExit();
    void DestroyUnpauseTimer();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
};

}
