/*
 * Changes the look of a weapon's view through small actions that content can combine. Each Apply
 * finds its part by name below the view, then alters its transform, active state or sprite
 * renderer, or adds a copy under it. Scale and Instantiate fall back to the whole view when no
 * part is found, while the others then do nothing. The weapon must still have its view, so actions
 * have to run before its removal.
 */
#include "battle/units/weapons/WeaponActions.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "battle/units/weapons/Weapon.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

Handle<Transform> FindPart(const Weapon& weapon, std::string_view name) {
    return TransformExtensions::FindChildRecursively(*weapon.ViewTransform(), name);
}

Transform& PartOrView(const Weapon& weapon, std::string_view name) {
    // An empty name skips the search. A name that matches nothing ends at the view as well, so a
    // mistyped Parent affects the whole weapon.
    const Handle<Transform> part = name.empty() ? nullptr : FindPart(weapon, name);
    return part ? *part : *weapon.ViewTransform();
}

Handle<SpriteRenderer> FindSprite(const Weapon& weapon, std::string_view name) {
    const Handle<Transform> part = FindPart(weapon, name);
    // The renderer must sit on the named part itself; one on a child isn't looked for.
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

}

DESCRIBE(IWeaponAction) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "WeaponActions", "List", "Actions"); });
}

DESCRIBE(WeaponActions::List, IWeaponAction) {
    FIELD(Actions).Optional();
}

void WeaponActions::List::Apply(Weapon& weapon) {
    for (const Ref<IWeaponAction>& action : Actions) {
        // Empty entries are skipped, and the rest still run.
        if (action) {
            action->Apply(weapon);
        }
    }
}

DESCRIBE(WeaponActions::Scale, IWeaponAction) {
    FIELD(Parent);
    FIELD(Value);
}

void WeaponActions::Scale::Apply(Weapon& weapon) {
    Transform& part = PartOrView(weapon, Parent);
    // Builds on the current scale, so applying a Value of 2 twice makes the part four times as
    // large.
    part.SetLocalScale(part.LocalScale() * Value);
}

DESCRIBE(WeaponActions::Instantiate, IWeaponAction) {
    FIELD(Parent);
    FIELD(Object);
    FIELD(Offset);
}

void WeaponActions::Instantiate::Apply(Weapon& weapon) {
    Transform& copy = engine::Instantiate(Object, PartOrView(weapon, Parent))->GetTransform();
    // The offset adds to the copy's own local position: a copy at (1, 0, 0) with an offset of (0,
    // 2, 0) ends at (1, 2, 0).
    copy.SetLocalPosition(copy.LocalPosition() + Offset);
}

DESCRIBE(WeaponActions::ShowHide, IWeaponAction) {
    FIELD(Object);
    FIELD(Show);
}

void WeaponActions::ShowHide::Apply(Weapon& weapon) {
    if (const Handle<Transform> part = FindPart(weapon, Object)) {
        part->SetActive(Show);
    }
}

DESCRIBE(WeaponActions::ChangeSprite, IWeaponAction) {
    FIELD(Object);
    FIELD(Sprite);
}

void WeaponActions::ChangeSprite::Apply(Weapon& weapon) {
    if (const Handle<SpriteRenderer> renderer = FindSprite(weapon, Object)) {
        renderer->Sprite = Sprite;
    }
}

DESCRIBE(WeaponActions::ChangeMaterial, IWeaponAction) {
    FIELD(Object);
    FIELD(Material);
}

void WeaponActions::ChangeMaterial::Apply(Weapon& weapon) {
    if (const Handle<SpriteRenderer> renderer = FindSprite(weapon, Object)) {
        // Only this renderer's reference is replaced; others that use the old material keep it.
        renderer->SharedMaterial = Material;
    }
}

}
