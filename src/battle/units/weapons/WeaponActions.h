#pragma once

#include "battle/units/weapons/IWeaponAction.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class SceneObject;
class Sprite;
}

// A part is looked for by its name, depth first, beginning with the view itself.

namespace game::WeaponActions {

/// Applies its actions in order. In content: a list.
class List final : public IWeaponAction {
public:
    std::vector<Ref<IWeaponAction>> Actions;

    void Apply(Weapon& weapon) override;
};

/// Multiplies the scale of a part, or else of the whole view.
class Scale final : public IWeaponAction {
public:
    std::string Parent;
    Vector3 Value = Vector3::One;

    void Apply(Weapon& weapon) override;
};

/// Puts a copy of a template under a part, or else under the view.
class Instantiate final : public IWeaponAction {
public:
    std::string Parent;
    Handle<SceneObject> Object;
    Vector3 Offset;

    void Apply(Weapon& weapon) override;
};

/// Switches a part on or off.
class ShowHide final : public IWeaponAction {
public:
    std::string Object;
    bool Show = false;

    void Apply(Weapon& weapon) override;
};

/// Gives a part another sprite.
class ChangeSprite final : public IWeaponAction {
public:
    std::string Object;
    Ref<engine::Sprite> Sprite;

    void Apply(Weapon& weapon) override;
};

/// Gives a part's sprite another material.
class ChangeMaterial final : public IWeaponAction {
public:
    std::string Object;
    Ref<engine::Material> Material;

    void Apply(Weapon& weapon) override;
};

}
