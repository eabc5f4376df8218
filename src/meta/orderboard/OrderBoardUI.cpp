/*
 * Opens the order board window from the current profile's configuration and fills it when it is
 * created. Each slot of the profile's board gets a copy of the template view, bound to its slot by
 * index.
 */
#include "meta/orderboard/OrderBoardUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardTaskUI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(OrderBoardUI, Component) {
    FIELD(TaskUI);
}

Handle<OrderBoardUI> OrderBoardUI::Show() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->OrderBoard().Config() || !profile->OrderBoard().Config()->OrderBoardUI) {
        return nullptr;
    }
    return UI::ShowPopup(profile->OrderBoard().Config()->OrderBoardUI);
}

void OrderBoardUI::WhenCreated() {
    // Without a profile there are no slots to count, so no copies are made and the template stays
    // as it was.
    if (!HasProfile()) {
        return;
    }
    const int count = static_cast<int>(Profile().OrderBoard().Slots().size());
    const Handle<Transform> parent = TaskUI->GetTransform().Parent();
    for (int index = 0; index < count; ++index) {
        const Handle<OrderBoardTaskUI> slot = Instantiate(TaskUI, parent);
        slot->GetSceneObject().SetName("Slot" + std::to_string(index));
        slot->Init(index);
    }
    // Left active, the template would stand among its copies as one more view with SlotIndex 0.
    TaskUI->GetSceneObject().SetActive(false);
}

}
