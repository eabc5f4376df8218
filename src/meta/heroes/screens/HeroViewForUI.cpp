#include "meta/heroes/screens/HeroViewForUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroViewForUI, Component) {
    FIELD(Wears);
}

void HeroViewForUI::Refresh(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>* items) {
    Config = hero;
    // TODO(feature): heroes without equipment hide their wears once heroes say whether they wear any.
    for (const Handle<engine::Image>& wear : Wears) {
        wear->SetOverrideSprite(nullptr);
        wear->SetActive(true);
    }
    // TODO(feature): without items the hero's own default items are worn, once heroes have them.
    const std::vector<Ref<EquipmentItem>> shown = items ? *items : std::vector<Ref<EquipmentItem>>();
    for (const Ref<EquipmentItem>& item : shown) {
        if (item->Equipped()) {
            ShowWear(*item);
        }
    }
    // A wear with nothing on it would draw a bare rectangle.
    for (const Handle<engine::Image>& wear : Wears) {
        wear->SetActive(static_cast<bool>(wear->OverrideSprite()));
    }
    // TODO(feature): a hero's own menu model is placed here and shows its weapons, once heroes have one.
}

void HeroViewForUI::ShowWear(const EquipmentItem& item) {
    const auto index = static_cast<size_t>(item.Class());
    if (index >= Wears.size() || !Wears[index]) {
        return;
    }
    Wears[index]->SetOverrideSprite(item.IconUI());
}

bool HeroViewForUI::CanMove() const {
    // TODO(feature): heroes that walk in the menus say so in their configuration.
    return false;
}

void HeroViewForUI::StartMove() {
    // TODO(feature): the figure's animator walks once menu heroes have walking clips.
}

void HeroViewForUI::StopMove() {
    // TODO(feature): the figure's animator stops walking once menu heroes have walking clips.
}

}
