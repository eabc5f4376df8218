/*
 * Opens the information popup an item names: the template comes from the item, and the popup made
 * from it is then filled with that item.
 */
#include "meta/heroes/IEquipmentItemUIInfoPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/IEquipmentItemUIData.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(IEquipmentItemUIInfoPopup, Component) {}

bool IEquipmentItemUIInfoPopup::ShowFor(const Ref<IEquipmentItemUIData>& item) {
    const Handle<SceneObject> popupTemplate = item ? item->InfoPopup() : Handle<SceneObject>();
    if (!popupTemplate) {
        return false;
    }
    const Handle<IEquipmentItemUIInfoPopup> info = popupTemplate->GetComponent<IEquipmentItemUIInfoPopup>();
    // A template without this component is still shown, just not filled. True means that the item
    // named a template.
    if (!info) {
        UI::ShowPopup(popupTemplate);
        return true;
    }
    if (const Handle<IEquipmentItemUIInfoPopup> popup = UI::ShowPopup(info)) {
        popup->Init(item);
    }
    return true;
}

}
