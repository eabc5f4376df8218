/*
 * Keeps the button's badge current and brings up the level-up mark after a delay. Refresh either
 * times ShowAfkLevelUpMessage directly or, while popups are locked, leaves the timing to a
 * registered popup action. ShowAfkLevelUpMessage then records the level as seen and shows the
 * mark.
 */
#include "meta/modes/traveling/TravelingButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/modes/traveling/TravelingUI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(TravelingButtonUI, Component) {
    FIELD(Notification).Optional();
    FIELD(AfkLevelUp).Optional();
    FIELD(AfkLevelUpDelayTime).Optional();
    METHOD(Open);
}

/// A new idle-chest level is marked once no popup covers the button.
void TravelingButtonUI::Refresh() {
    if (!HasProfile() || !Profile().Traveling().Config()) {
        return;
    }
    if (Notification) {
        Notification->SetActive(Profile().Traveling().NeedShowNotification());
    }
    if (!AfkLevelUp || UI::PopupsCount() > 0 || !Profile().AfkChest().Config() ||
        !Profile().AfkChest().NeedShowLevelUpMessage()) {
        return;
    }
    if (!UI::ShowPopupsLocked()) {
        CallAfter(AfkLevelUpDelayTime, &TravelingButtonUI::ShowAfkLevelUpMessage);
        return;
    }
    if (IsRegisteredPopupAction) {
        return;
    }
    // Refresh can run many times before the action does; the flag keeps it from being registered
    // again.
    IsRegisteredPopupAction = true;
    // A handle, unlike a bare pointer, can be tested if the button is gone when the action runs.
    // The empty result hands back no popup object.
    UI::RegisterPopupAction([button = Handle<TravelingButtonUI>(this)]() -> Handle<SceneObject> {
        if (button) {
            button->CallAfter(button->AfkLevelUpDelayTime, &TravelingButtonUI::ShowAfkLevelUpMessage);
        }
        return {};
    });
}

void TravelingButtonUI::Open() {
    TravelingUI::Open();
}

void TravelingButtonUI::ShowAfkLevelUpMessage() {
    // Checked again, because the delay has passed since Refresh looked.
    if (!HasProfile() || !Profile().AfkChest().Config()) {
        return;
    }
    Profile().AfkChest().MarkLevelSeen();
    if (AfkLevelUp) {
        AfkLevelUp->SetActive(true);
    }
}

}
