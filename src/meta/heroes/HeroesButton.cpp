/*
 * Links the menu to the hero collection, showing its badges from
 * HeroesComponent::NeedShowNotification and opening its page through the tab selector.
 */
#include "meta/heroes/HeroesButton.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(HeroesButton, RefreshableUI) {
    FIELD(Notifications).Optional();
    METHOD(Open);
}

void HeroesButton::Refresh() {
    const bool show = HasProfile() && Profile().Heroes().NeedShowNotification();
    for (const Handle<SceneObject>& badge : Notifications) {
        if (badge) {
            badge->SetActive(show);
        }
    }
}

void HeroesButton::Open() {
    // Popups go first, so that one raised by opening the page is not destroyed with them.
    UI::DestroyAllPopups();
    if (const Handle<TabSelector> tabSelector = UI::GetTabSelector()) {
        tabSelector->OpenHeroes();
    }
}

}
