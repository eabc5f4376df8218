/*
 * Shows the state of the order board on its button and opens the board on a tap, through the
 * assigned window if there is one. Refresh does nothing without a profile.
 */
#include "meta/orderboard/OrderBoardButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(OrderBoardButton, Component) {
    FIELD(RewardAmountText).Optional();
    FIELD(NotificationRewards);
    FIELD(CompletedObjects).Optional();
    FIELD(CompletedCards).Optional();
    FIELD(OrderBoardUI).Optional();
    METHOD(OnTap);
}

void OrderBoardButton::Refresh() {
    if (!HasProfile()) {
        return;
    }
    OrderBoardComponent& board = Profile().OrderBoard();
    // Runs before anything is read, because it can fill or replace tasks and so change what is
    // ready.
    board.CheckTasks();
    const OrderBoardConfig::StageRewards* stage = board.CurrentStage();
    if (RewardAmountText && stage && stage->Reward) {
        RewardAmountText->SetText(Format("{0}", stage->Reward->Amount()));
    }
    const int ready = board.ReadyCount();
    for (const Handle<SceneObject>& object : CompletedObjects) {
        object->SetActive(ready > 0);
    }
    // With 2 orders ready and 3 cards, cards 0 and 1 are shown and card 2 is hidden.
    for (size_t index = 0; index < CompletedCards.size(); ++index) {
        CompletedCards[index]->SetActive(static_cast<int>(index) < ready);
    }
    const bool stageReady = stage && board.CompletedTasks() >= stage->TasksToComplete;
    NotificationRewards->SetActive(ready >= 1 || stageReady || board.CanClaimLoreTask());
}

void OrderBoardButton::OnTap() {
    if (OrderBoardUI) {
        UI::ShowPopup(OrderBoardUI);
        return;
    }
    OrderBoardUI::Show();
}

}
