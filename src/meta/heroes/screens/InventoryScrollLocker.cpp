/*
 * Switches a scroll view off while this component is enabled and on again when it is disabled. The
 * view is looked up once among the parents, on creation; without one both switches do nothing.
 */
#include "meta/heroes/screens/InventoryScrollLocker.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"

namespace game {

DESCRIBE(InventoryScrollLocker, Component) {}

void InventoryScrollLocker::WhenCreated() {
    ScrollRect = GetComponentInParent<engine::ScrollView>();
}

void InventoryScrollLocker::WhenEnabled() {
    if (ScrollRect) {
        ScrollRect->SetEnabled(false);
    }
}

void InventoryScrollLocker::WhenDisabled() {
    if (ScrollRect) {
        ScrollRect->SetEnabled(true);
    }
}

}
