/*
 * Fills the loading screen's order lines from the current player's order board. Refresh walks the
 * board's slots, takes a line from the pool in Elements for each one that qualifies, and records
 * it in Active, which the screen reads afterwards. The pool only grows, so lines copied once are
 * used again by later refreshes.
 */
#include "meta/campaign/loading/LoadingScreenOrderBoardTasks.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/orderboard/OrderBoardQuestElement.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"

namespace game {

DESCRIBE(LoadingScreenOrderBoardTasks, Component) {
    FIELD(ElementRef);
    FIELD(Root);
}

namespace {

/// An order still open whose configuration asks to be shown before a battle.
bool ShownBeforeBattle(const OrderBoardComponent::Slot& slot) {
    // An empty slot and a completed order are both passed over.
    if (!slot.Achievement || slot.Achievement->IsCompleted()) {
        return false;
    }
    const auto* task = dynamic_cast<const OrderBoardConfig::Task*>(slot.Achievement->Config.Get());
    return task && task->ShowInBattleStart;
}

}

int LoadingScreenOrderBoardTasks::Refresh() {
    // The first line joins the pool once, so ElementAt(0) gives it back instead of a copy.
    if (Elements.empty()) {
        Elements.push_back(ElementRef);
    }
    Active.clear();
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    OrderBoardComponent* board = profile ? &profile->OrderBoard() : nullptr;
    if (board && board->Config()) {
        // A limit of 0 or less means no limit.
        const int limit = board->Config()->ShowInBattleStartCount;
        for (const OrderBoardComponent::Slot& slot : board->Slots()) {
            if (limit > 0 && static_cast<int>(Active.size()) >= limit) {
                break;
            }
            if (!ShownBeforeBattle(slot)) {
                continue;
            }
            // The count of filled lines is the next pool index, so skipped slots leave no gap.
            const Handle<OrderBoardQuestElement> element = ElementAt(Active.size());
            element->SetTo(*slot.Achievement);
            // Moving each line to the end keeps the lines in slot order.
            element->GetTransform().SetAsLastSibling();
            Active.push_back(element);
        }
    }
    // This covers the whole pool, so lines left from an earlier refresh are hidden too.
    for (const Handle<OrderBoardQuestElement>& element : Elements) {
        element->GetSceneObject().SetActive(false);
    }
    Root->SetActive(!Active.empty());
    return static_cast<int>(Active.size());
}

/// A copy of the first line under the same parent is made when there are not enough.
Handle<OrderBoardQuestElement> LoadingScreenOrderBoardTasks::ElementAt(size_t index) {
    if (index < Elements.size()) {
        return Elements[index];
    }
    const Handle<OrderBoardQuestElement> element = Instantiate(ElementRef, ElementRef->GetTransform().Parent());
    Elements.push_back(element);
    return element;
}

}
