#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Label;
}

namespace game {

class Battle;
class BattleCompletedHeaderUI;
class BattleResult;
class IIconUIData;
class IReward;
class ItemListUI;
class ItemTooltipUI;
class MoneyBoxAddedUI;
class OrderBoardChangeUI;
class ReceivedRewards;

/// The screen that closes a battle: it settles the battle for the profile, shows the win with its rewards or the loss
/// with its reason, keeps the game paused while open, and on leaving hands the battle's result to the main menu. The
/// back key leaves as its button does, rather than closing the screen over a battle that has ended.
class BattleCompletedUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// Declared for the screen's layouts; nothing reads it.
    struct ObjectsByResurections {
        int Resurections = 0;
        std::vector<Handle<SceneObject>> Objects;
    };

    Handle<SceneObject> WinPanel;
    Handle<SceneObject> LosePanel;
    Handle<Label> LoseDescription;
    Handle<ItemListUI> Rewards;
    Handle<ItemTooltipUI> RewardTooltip;                  ///< Optional: the popup that a tap on a reward opens.
    Handle<game::OrderBoardChangeUI> OrderBoardChangeUI;  ///< Optional: what the battle did to the order board's tasks.
    Handle<MoneyBoxAddedUI> MoneyBoxAddPanel;             ///< Optional: the money box's panel of a won main battle.
    Handle<game::BattleCompletedHeaderUI> BattleCompletedHeaderUI;  ///< Optional: the story level's closing words.
    Handle<SceneObject> RetryButton;  ///< Optional: hidden where the battle may not be fought again.
    bool EnableMarkUI = true;         ///< The enemy markers' state once the screen has gone.
    Ref<ReceivedRewards> RewardsToShowInMeta;

    void Close() override;
    /// Leaves the battle for the main menu, which calls back once it has loaded.
    void Close(Callback onMainMenuLoaded);
    void Retry();
    /// Pays the revive in gems and lets the battle go on; only for a dead hero.
    void Revive();
    void ReturnToGame();
    /// Not available: it only logs.
    void ReviveByAds();
    void OnNext();

private:
    void Settle(Battle& battle);
    void ShowWin(Battle& battle, ReceivedRewards* granted);
    void ShowRewards(const std::vector<Ref<IReward>>& rewards);
    void ShowRewardTooltip(const Ref<IIconUIData>& reward) const;
    void LeaveBattle(Battle& battle, Callback onMainMenuLoaded);
    void SendLevelExit(const Battle& battle) const;
    static void SendBattlePerformance(const Battle& battle);
    bool ContinueChain(Battle& battle, const Ref<BattleResult>& battleResult);
    void DestroyScreen();
    static bool CanRetry(const Battle& battle);

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
