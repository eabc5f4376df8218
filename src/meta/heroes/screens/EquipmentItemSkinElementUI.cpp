/*
 * Draws one entry of a skin list and passes taps on; it decides nothing itself, so its owner
 * supplies the picture, the tap callback and the state of the four marks.
 */
#include "meta/heroes/screens/EquipmentItemSkinElementUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EquipmentItemSkinElementUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Locked).Optional();
    FIELD(Selected).Optional();
    FIELD(Applied).Optional();
    FIELD(Notification).Optional();
    FIELD(SelectButton);
}

namespace {

void ShowIfSet(const Handle<SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

}

void EquipmentItemSkinElementUI::Init(const Ref<engine::Sprite>& icon, std::function<void()> onSelect) {
    if (Icon) {
        Icon->SetSprite(icon);
    }
    // Clearing first means a repeated Init replaces the callback instead of adding a second one
    // that would run on the same tap.
    SelectButton->onClick().Clear();
    SelectButton->onClick().Add([onSelect = std::move(onSelect)] { onSelect(); });
}

// The marks are independent, so a skin that is both selected and worn shows both.
void EquipmentItemSkinElementUI::SetState(bool locked, bool selected, bool applied, bool isNew) {
    ShowIfSet(Locked, locked);
    ShowIfSet(Selected, selected);
    ShowIfSet(Applied, applied);
    ShowIfSet(Notification, isNew);
}

}
