/*
 * Puts one sprite on every weapon icon it is given; all the handles must be live.
 */
#include "battle/units/weapons/IWeaponSkin.h"

#include "battle/units/weapons/WeaponSkinIcon.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void IconSkinModifier::SetTo(const std::vector<Handle<WeaponSkinIcon>>& icons) {
    for (const Handle<WeaponSkinIcon>& icon : icons) {
        icon->Icon->Sprite = Icon;
    }
}

}
