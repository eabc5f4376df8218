/*
 * Shows the current lore task on a button and claims its reward on a tap. The _refreshing flag
 * gates Refresh: a successful claim lowers it and shrinks the button away while the rewards play,
 * then a delayed call raises it, restores the scale and redraws. A timer that counts up every
 * frame and restarts with each full refresh holds back the tutorial hand.
 */
#include "meta/orderboard/OrderBoardSingleTaskButton.h"

#include "core/assets/PlayerPrefs.h"
#include "core/services/HapticService.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(OrderBoardSingleTaskButton, Component) {
    FIELD(HeadIcon);
    FIELD(Text);
    FIELD(Level);
    FIELD(CompletedObjects).Optional();
    FIELD(Reward);
    FIELD(Animation).Optional();
    FIELD(RefreshAfterCollectTime).Optional();
    FIELD(TutorialHand).Optional();
    METHOD(OnTap);
}

void OrderBoardSingleTaskButton::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    // Raised again here, so that a button disabled in the middle of a claim does not stay frozen
    // on its old task.
    _refreshing = true;
}

void OrderBoardSingleTaskButton::Refresh() {
    if (!HasProfile() || !_refreshing || !Profile().OrderBoard().Config()) {
        return;
    }
    OrderBoardComponent& board = Profile().OrderBoard();
    // Runs before the reads below, so they see the board after its check.
    board.CheckTasks();
    const bool claimable = board.CanClaimLoreTask();
    // With no task, the character, goal and reward stay as they were, while the level and the
    // completed marks are still updated.
    const OrderBoardConfig::LoreTask* task = board.GetCurrentLoreTask(true);
    if (task) {
        const Ref<LoreCharacterConfig>& character = claimable ? task->GetEndLevelCharacter() : task->Character;
        if (character) {
            HeadIcon->SetSprite(character->Head);
        }
        Text->SetText(Localized(task->GoalText));
        Reward->Init(board.GetLoreTaskReward(*task));
    }
    Level->SetText(Format("{0}", board.GetCurrentLoreTaskLevelIndex(true)));
    for (const Handle<SceneObject>& object : CompletedObjects) {
        object->SetActive(claimable);
    }
    // The stored preference makes this animation a one-time event across sessions. It is set only
    // when the clip really starts, so a missing or already enabled player leaves it at 0.
    PlayerPrefsInt shown(ShownPreference);
    if (Animation && shown.Value() == 0 && !Animation->IsEnabled()) {
        Animation->SetEnabled(true);
        Animation->Stop();
        Animation->PlayClip(Animation->Clip);
        shown.Set(1, true);
    }
    // Restarts the hand's delay: with a delay of 3 seconds, a refresh after 2 puts the hand off
    // until 5.
    TutorialHandTimer = 0.0f;
}

void OrderBoardSingleTaskButton::EachFrame() {
    TutorialHandTimer += Time::Delta();
    if (TutorialHand) {
        TutorialHand->SetActive(NeedShowHand());
    }
}

bool OrderBoardSingleTaskButton::NeedShowHand() const {
    if (!HasProfile() || !Profile().OrderBoard().Config()) {
        return false;
    }
    const OrderBoardConfig& config = *Profile().OrderBoard().Config();
    // The level limit is exclusive: with TutorialHandLevel 5 the hand shows up to level 4. The
    // board is asked for a claim only after the other conditions hold.
    return Profile().MainChain().Level() < config.TutorialHandLevel && TutorialHandTimer >= config.TutorialHandDelay &&
           !TutorialsParent::IsTutorialActive() && UI::PopupsCount() < 1 && !UI::ShowPopupsLocked() &&
           Profile().OrderBoard().CanClaimLoreTask();
}

void OrderBoardSingleTaskButton::OnTap() {
    OrderBoardComponent& board = Profile().OrderBoard();
    const Ref<ReceivedRewards> received = board.ClaimLoreTaskReward();
    if (!received) {
        UI::ShowGlobalMessage(Localized("order_board_ui.lore_task_next_level", board.GetNextLoreLevel()));
        Refresh();
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.CollectOrderTask);
    // Lowered before the rewards appear, so a refresh during their display returns early and does
    // not bring in the next task.
    _refreshing = false;
    UI::ShowRewards(received.Get(), {}, {}, false, Handle<Transform>(&GetTransform()));
    CallAfter(RefreshAfterCollectTime, &OrderBoardSingleTaskButton::RefreshAfterCollect);
    // Hidden by scale, which leaves the object active while the delayed call is pending.
    GetTransform().SetLocalScale(Vector3::Zero);
}

void OrderBoardSingleTaskButton::RefreshAfterCollect() {
    GetTransform().SetLocalScale(Vector3::One);
    // Must come before Refresh, which otherwise returns at once.
    _refreshing = true;
    Refresh();
    // This replay follows each successful claim, whatever the stored preference says.
    if (Animation) {
        Animation->SetEnabled(true);
        Animation->Stop();
        Animation->PlayClip(Animation->Clip);
    }
}

}
