/*
 * Passes a click to the inventory, which steps to its next order, and then shows that order's
 * name. The inventory may be linked beforehand or set later; until then a click changes nothing
 * and the label keeps its text.
 */
#include "meta/heroes/screens/InventoryButtonSort.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/heroes/screens/InventoryUI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(InventoryButtonSort, Component) {
    FIELD(Button);
    FIELD(Text);
    FIELD(InventoryUI).Optional();
}

void InventoryButtonSort::WhenCreated() {
    // Handlers already on the button are dropped first, so that a click does not run them as well.
    Button->onClick().Clear();
    Button->onClick().Add(this, &InventoryButtonSort::ChangeSortOrder);
    Refresh();
}

void InventoryButtonSort::SetInventoryUI(Handle<game::InventoryUI> inventory) {
    InventoryUI = inventory;
    Refresh();
}

void InventoryButtonSort::Refresh() {
    if (InventoryUI) {
        Text->SetText(InventoryUI->GetOrderLocalizedText());
    }
}

void InventoryButtonSort::ChangeSortOrder() {
    if (InventoryUI) {
        InventoryUI->OnChangeSortOrder();
    }
    Refresh();
}

}
