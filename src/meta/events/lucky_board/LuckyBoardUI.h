#pragma once

#include "engine/scene/Routine.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <functional>

namespace game {

class Button;
class ButtonSwitch;
class LuckyBoardAttemptRewardsListUI;
class LuckyBoardDiceUI;
class LuckyBoardFieldUI;
class LuckyBoardMainRewardUI;
class ModalWindow;
class Text;

/// The lucky board's screen: the board with the hero, the dice and its roll button, the chosen main reward with its
/// guarantee, the roll milestones and the time left, with buttons for the chances, the discount pack, the choice of
/// main reward and the skip switch. A roll is made at once by the event; the screen then replays it, and ignores every
/// button but the skip switch until the replay and its chests are done.
class LuckyBoardUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> TimerText;
    Handle<LuckyBoardMainRewardUI> MainReward;
    Handle<LuckyBoardFieldUI> Field;
    Handle<LuckyBoardAttemptRewardsListUI> AttemptRewardsList;
    Handle<game::Button> RollButton;
    Handle<LuckyBoardDiceUI> Dice;
    Handle<Text> DiceCountText;
    Handle<game::Button> InfoButton;
    Handle<game::Button> ShopButton;
    Handle<game::Button> ChangeRewardButton;
    Handle<ButtonSwitch> SkipAnimationsSwitch;
    bool InteractionLockedByAnimation = false;

    void RollDice();
    void OpenChancesPopup();
    void OpenShopPopup();
    void OpenChangeRewardPopup();
    void SwitchSkipAnimations();
    void CollectAttemptReward(std::int32_t index);
    void Close() override;
    void RefreshAll();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnAnyPopupClosed();
    void RefreshTimer();
    void RefreshRollButton();
    Routine PlayRoll(std::int32_t diceValue, bool skip, LuckyBoardComponent::RollDiceResult roll);
    Routine OpenPendingChests();
    /// Opens one chest on the event and shows its opening; the action runs when that screen closes.
    void OpenChest(std::function<void()> onClosed);
};

}
