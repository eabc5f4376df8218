#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {
class Sprite;
}

namespace game {

class WeaponSkinIcon;

/// The look that an item of equipment gives its weapon and that weapon's projectiles.
class IWeaponSkin : public virtual Object {
public:
    virtual void SetTo(const std::vector<Handle<WeaponSkinIcon>>& icons) = 0;
};

/// A skin that is one sprite.
class IconSkinModifier final : public IWeaponSkin {
public:
    Ref<Sprite> Icon;

    explicit IconSkinModifier(Ref<Sprite> icon) : Icon(std::move(icon)) {}

    void SetTo(const std::vector<Handle<WeaponSkinIcon>>& icons) override;
};

}
