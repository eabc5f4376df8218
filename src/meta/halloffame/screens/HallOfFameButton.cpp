/*
 * Keeps the button on screen only while it has a reason to be there, sets its badge and opens the
 * popup. The level and gift checks run once at creation, the crowding check one frame after the
 * start, and either can destroy the whole scene object. Show goes through the component's request
 * and creates the popup in its callback.
 */
#include "meta/halloffame/screens/HallOfFameButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/halloffame/screens/HallOfFameUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/InputBlockerUI.h"

namespace game {

DESCRIBE_ENUM(HallOfFameButton::TabType, None, Clans, Players);

DESCRIBE(HallOfFameButton, RefreshableUI) {
    FIELD(HallOfFameUI);
    FIELD(Notification);
    FIELD(Tab).Optional();
    FIELD(DestroyIfNoNotifications).Optional();
    FIELD(MaxSiblingsToShow).Optional();
    METHOD(Show);
}

void HallOfFameButton::WhenCreated() {
    HallOfFameComponent& hall = Profile().HallOfFame();
    const int unlockAt = hall.Config() ? hall.Config()->UnlockAtLevel : 0;
    // The short circuit matters: ShowIconInMainMenu is not const, so it is called only for a
    // button that depends on it and whose level is reached.
    if (Profile().MainChain().Level() < unlockAt || (DestroyIfNoNotifications && !hall.ShowIconInMainMenu())) {
        Destroy(&GetSceneObject());
        return;
    }
    Refresh();
}

void HallOfFameButton::WhenStarted() {
    if (MaxSiblingsToShow > 0) {
        StartRoutine(RemoveIfCrowded(this));
    }
}

/// One frame later, when the other buttons beside it have decided whether they show.
Routine HallOfFameButton::RemoveIfCrowded(Handle<HallOfFameButton> button) {
    co_yield NextFrame;
    if (!button) {
        co_return;
    }
    int active = 0;
    // The count includes this button while it is active: with MaxSiblingsToShow at 3, three active
    // children keep it and a fourth removes it.
    for (Transform* child : button->GetTransform().Parent()->Children()) {
        if (child->GetSceneObject().IsActiveSelf()) {
            ++active;
        }
    }
    if (active > button->MaxSiblingsToShow) {
        Destroy(&button->GetSceneObject());
    }
}

void HallOfFameButton::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const HallOfFameComponent& hall = Profile().HallOfFame();
    const bool clan = hall.HasClanGift();
    const bool players = hall.HasPlayersGift();
    const bool shown = Tab == TabType::Clans ? clan : Tab == TabType::Players ? players : clan || players;
    Notification->SetActive(shown);
}

void HallOfFameButton::Show() {
    // Taps wait while the server names the winners, so the hall cannot be asked for twice.
    InputBlockerUI::Show();
    const Handle<HallOfFameButton> self(this);
    Profile().HallOfFame().GetHallOfFame([self](const HallOfFameComponent::Records& records) {
        // Input comes back before the handle is tested, so a button destroyed during the wait
        // cannot leave the screen blocked.
        InputBlockerUI::Hide();
        if (!self) {
            return;
        }
        if (const Handle<game::HallOfFameUI> popup = UI::ShowPopup(self->HallOfFameUI)) {
            popup->Init(records, static_cast<int>(self->Tab));
        }
    });
}

}
