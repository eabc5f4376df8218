/*
 * Dresses the linked hero view once, on creation, and does nothing when the view or the player
 * profile is absent.
 */
#include "meta/heroes/screens/HeroViewInEquipmentStarter.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/screens/HeroViewInEquipment.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(HeroViewInEquipmentStarter, Component) {
    FIELD(View);
}

void HeroViewInEquipmentStarter::WhenCreated() {
    if (View && HasProfile()) {
        View->Refresh();
    }
}

}
