#include "battle/units/weapons/WeaponSkinIcon.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(WeaponSkinIcon, Component) {
    FIELD(Icon);
}

void WeaponSkinIcon::WhenCreated() {
    DefaultSprite = Icon->Sprite;
    _isCreated = true;
}

void WeaponSkinIcon::ResetSprite() {
    // On an object that has never been active it does not know its default yet.
    if (_isCreated) {
        Icon->Sprite = DefaultSprite;
    }
}

}
