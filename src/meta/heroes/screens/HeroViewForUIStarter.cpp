/*
 * Dresses the figure once, on creation, with the selected hero and the player's items.
 */
#include "meta/heroes/screens/HeroViewForUIStarter.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(HeroViewForUIStarter, Component) {
    FIELD(View);
}

void HeroViewForUIStarter::WhenCreated() {
    if (!View || !HasProfile()) {
        return;
    }
    const Ref<HeroItem> selected = Profile().Heroes().Selected();
    // Without a selected hero the figure is refreshed with none, which hides its wear images and
    // removes its model.
    View->Refresh(selected ? selected->Config() : nullptr, &Profile().Equip().Items());
}

}
