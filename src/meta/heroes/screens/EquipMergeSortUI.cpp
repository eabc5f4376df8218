/*
 * Swaps the icon's sprite to match the sort direction; if that direction has no sprite, the one
 * already showing stays.
 */
#include "meta/heroes/screens/EquipMergeSortUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(EquipMergeSortUI, Component) {
    FIELD(Icon);
    FIELD(WeakestFirstIcon).Optional();
    FIELD(StrongestFirstIcon).Optional();
}

void EquipMergeSortUI::SetTo(bool weakestFirst) {
    const Ref<engine::Sprite>& icon = weakestFirst ? WeakestFirstIcon : StrongestFirstIcon;
    if (icon) {
        Icon->SetSprite(icon);
    }
}

}
