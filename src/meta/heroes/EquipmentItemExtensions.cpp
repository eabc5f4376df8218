/*
 * Rebuilds a hero preview from a list of items, dressing the figure and replacing the weapon views
 * under the holder. A weapon takes three steps: the item and the hero's favourite changes give a
 * weapon config, the config gives a view template, and a copy of the template is placed and
 * skinned. The number of slots in use is not stored anywhere; the active children of the holder
 * are the count, so old views have to be hidden before new ones are added.
 */
#include "meta/heroes/EquipmentItemExtensions.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/IWeaponSkin.h"
#include "battle/units/weapons/MeleeWeaponConfig.h"
#include "battle/units/weapons/MeleeWeaponView.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponSkinIcon.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

#include <algorithm>

namespace game {

namespace {

/// The look of the item's skin, the index clamped into its skins; none for an item without skins.
Ref<IWeaponSkin> SkinOf(const EquipmentItem& item) {
    const Ref<EquipmentItemConfig>& config = item.Config();
    if (!config || config->Skins.empty()) {
        return nullptr;
    }
    // The empty case has returned above, so last is at least 0 and the clamp has a valid range.
    // With three skins last is 2: a Skin of 7 gives the third skin and -1 the first.
    const int32_t last = static_cast<int32_t>(config->Skins.size()) - 1;
    return config->Skins[static_cast<size_t>(std::clamp(item.Skin, 0, last))].EffectiveSkin();
}

bool IsWorn(const EquipmentItem& item, bool allEquiped) {
    return allEquiped || item.Equipped();
}

/// The weapon views a preview shows under the holder; those on their way out are hidden already.
std::vector<Handle<WeaponView>> ShownViews(const HeroWeaponsHolder& holder) {
    // The views are gathered into a list of their own, so ClearWeapons can hide and destroy them
    // without walking the children at the same time.
    std::vector<Handle<WeaponView>> views;
    for (Transform* child : holder.GetTransform().Children()) {
        const Handle<WeaponView> view = child->GetSceneObject().GetComponent<WeaponView>();
        if (view && child->GetSceneObject().IsActiveSelf()) {
            views.push_back(view);
        }
    }
    return views;
}

// AddWeaponWithSkin takes its slot from the number of shown views within the same ApplyTo call. If
// two old views stayed active until the frame's end, the first new weapon would get slot 2 instead
// of slot 0.
void Remove(SceneObject& object) {
    // Destruction waits for the frame's end: hidden now, the object no longer counts as shown.
    object.SetActive(false);
    Destroy(&object);
}

}

Handle<WeaponView> EquipmentItemExtensions::ViewTemplate(const WeaponConfig& config) {
    if (const auto* melee = Cast<MeleeWeaponConfig>(&config)) {
        return melee->View;
    }
    if (const auto* ranged = Cast<RangedWeaponConfig>(&config)) {
        return ranged->View;
    }
    return {};
}

void EquipmentItemExtensions::ApplyTo(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem,
                                      HeroView* view, HeroWeaponsHolder* holder, int32_t maxWeaponsCount,
                                      bool allEquiped) {
    if (view) {
        DressView(items, heroItem, *view, allEquiped);
    }
    if (holder) {
        ClearWeapons(*holder);
        AddWeapons(items, heroItem, *holder, maxWeaponsCount, allEquiped);
    }
}

void EquipmentItemExtensions::DressView(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem,
                                        HeroView& view, bool allEquiped) {
    const Ref<HeroConfig> hero = heroItem ? heroItem->Config() : nullptr;
    std::vector<Ref<IHeroWearSource>> sources;
    // For a hero without HasEquip the items bring nothing to the figure, which then gets the
    // hero's own Wears alone.
    if (hero && hero->HasEquip) {
        // Items that bring pieces of their own to the figure go on first; the hero's look fills the rest.
        for (const Ref<EquipmentItem>& item : items) {
            if (item && IsWorn(*item, allEquiped)) {
                if (const Ref<IHeroWearSource> source = Cast<IHeroWearSource>(item)) {
                    sources.push_back(source);
                }
            }
        }
    }
    if (hero) {
        sources.insert(sources.end(), hero->Wears.begin(), hero->Wears.end());
    }
    // Without a hero item the list is empty, and the view is still given it.
    view.Apply(sources);
}

void EquipmentItemExtensions::ClearWeapons(HeroWeaponsHolder& holder) {
    for (const Ref<Weapon>& weapon : holder.Weapons) {
        if (weapon && weapon->View) {
            Remove(weapon->View->GetSceneObject());
        }
    }
    holder.Weapons.clear();
    holder.WeaponPositions.clear();
    // The views a preview shows stand alone under the holder.
    for (const Handle<WeaponView>& view : ShownViews(holder)) {
        Remove(view->GetSceneObject());
    }
}

void EquipmentItemExtensions::AddWeapons(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem,
                                         HeroWeaponsHolder& holder, int32_t maxWeaponsCount, bool allEquiped) {
    int32_t count = 0;
    Ref<EquipmentItem> only;
    Ref<WeaponConfig> onlyWeapon;
    for (const Ref<EquipmentItem>& item : items) {
        // The limit counts weapons: other gear and unworn items are skipped without using it up.
        // When more weapons are worn than fit, the order of the items decides which are shown.
        if (count >= maxWeaponsCount) {
            break;
        }
        if (!item || !IsWorn(*item, allEquiped)) {
            continue;
        }
        const Ref<WeaponConfig> weapon = BuildWeapon(*item, heroItem);
        if (!weapon) {
            continue;
        }
        AddWeaponWithSkin(holder, *weapon, *item);
        count += 1;
        only = item;
        onlyWeapon = weapon;
    }
    const Ref<EquipmentsConfig>& catalogue = Game::Config()->Equipments;
    // A count of 1 means that the loop has set both only and onlyWeapon, so they can be
    // dereferenced here. With the first view in slot 0, its twin gets slot 1, unless the weapon
    // has a custom position.
    if (count == 1 && catalogue && catalogue->DuplicateIfOne && only->Config() == catalogue->DuplicateIfOne) {
        AddWeaponWithSkin(holder, *onlyWeapon, *only);
    }
}

Ref<WeaponConfig> EquipmentItemExtensions::BuildWeapon(EquipmentItem& item, const HeroItem* heroItem) {
    const Ref<EquipmentsConfig>& catalogue = Game::Config()->Equipments;
    // The item is asked for its config with the catalogue before the plain Config() is
    // dereferenced below.
    if (!catalogue || !item.Config(*catalogue)) {
        return nullptr;
    }
    const EquipmentItemConfig& config = *item.Config();
    const EquipmentItemConfig::Modificators favourite =
        heroItem ? heroItem->GetFavoriteWeaponModificators(&config) : EquipmentItemConfig::Modificators{};
    // The config keeps the weapon it built for a list of modificators, so the result may be in use
    // elsewhere and must not be changed for one preview.
    return config.GetWeaponArchetype(*catalogue, item.Rank, &favourite);
}

Handle<WeaponView> EquipmentItemExtensions::AddWeaponWithSkin(HeroWeaponsHolder& holder, const WeaponConfig& config,
                                                              const EquipmentItem& item) {
    const Handle<WeaponView> original = ViewTemplate(config);
    if (!original) {
        return {};
    }
    // Counted before Instantiate, which puts the copy under the same holder: with one view shown
    // the index is 1, while counting afterwards could give 2.
    const int index = static_cast<int>(ShownViews(holder).size());
    const Handle<WeaponView> view = Instantiate(original, &holder.GetTransform());
    // A weapon with a place of its own takes it, as in battle; any other takes the slot of its turn, one hand each.
    const Vector2 position = config.UseCustomPosition ? config.CustomPosition : holder.GetWeaponPosition(index);
    view->GetTransform().SetLocalPosition2D(position);
    if (const Ref<IWeaponSkin> skin = SkinOf(item)) {
        // Icons that are inactive now get the skin as well, so they match if they are shown later.
        skin->SetTo(view->GetComponentsInChildren<WeaponSkinIcon>(Inactive::Include));
    }
    return view;
}

}
