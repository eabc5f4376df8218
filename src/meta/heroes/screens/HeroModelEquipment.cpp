/*
 * Shows the worn weapons on a hero model by switching on ready-made objects, one for each weapon,
 * found by configuration name. Each call first returns the model to its unarmed look and then lets
 * every worn weapon switch on its view, take its skin and hide the placeholders of its kind. The
 * lists of views can be filled from the catalogue by matching weapon names with the names of
 * objects under the model.
 */
#include "meta/heroes/screens/HeroModelEquipment.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(HeroModelEquipment::Config) {
    FIELD(Id);
    FIELD(View).Optional();
}

DESCRIBE(HeroModelEquipment, Component) {
    FIELD(EmptyMelee).Optional();
    FIELD(EmptyRanged).Optional();
    FIELD(AdditionalEmptyMelee).Optional();
    FIELD(MeleeViews).Optional();
    FIELD(RangedViews).Optional();
}

namespace {

void ShowIfSet(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}

// The reset makes the result independent of the call before: a weapon taken off loses its view and
// its placeholder comes back.
void HeroModelEquipment::Visualize(const std::vector<Ref<EquipmentItem>>& items) {
    ShowIfSet(EmptyMelee, true);
    for (const Handle<SceneObject>& placeholder : AdditionalEmptyMelee) {
        ShowIfSet(placeholder, true);
    }
    ShowIfSet(EmptyRanged, true);
    for (const std::vector<Config>* views : {&MeleeViews, &RangedViews}) {
        for (const Config& view : *views) {
            ShowIfSet(view.View, false);
        }
    }
    for (const Ref<EquipmentItem>& item : items) {
        // A negative slot means the item is not worn; the list may hold such items.
        if (item->Slot < 0) {
            continue;
        }
        if (item->Class() == EquipmentClass::MeleeWeapon) {
            ShowWeapon(*item, MeleeViews, true);
        } else if (item->Class() == EquipmentClass::RangedWeapon) {
            ShowWeapon(*item, RangedViews, false);
        }
    }
}

void HeroModelEquipment::ShowWeapon(const EquipmentItem& item, const std::vector<Config>& views, bool melee) {
    const std::string id = item.Config() ? item.Config()->Id() : std::string();
    const auto entry = std::ranges::find_if(views, [&id](const Config& view) { return view.Id == id; });
    // A weapon without a view leaves the placeholder on, so the model does not end up with
    // neither.
    if (entry == views.end() || !entry->View) {
        return;
    }
    // The view is switched on before the skin is applied, because the search for images in it does
    // not ask for inactive objects.
    entry->View->SetActive(true);
    ApplySkin(item, *entry->View);
    if (!melee) {
        ShowIfSet(EmptyRanged, false);
        return;
    }
    ShowIfSet(EmptyMelee, false);
    for (const Handle<SceneObject>& placeholder : AdditionalEmptyMelee) {
        ShowIfSet(placeholder, false);
    }
}

/// Skin 0 is the default look: every picture of it under the view takes the applied skin's picture instead.
void HeroModelEquipment::ApplySkin(const EquipmentItem& item, SceneObject& view) {
    const Ref<EquipmentItemConfig>& config = item.Config();
    // Valid skins run from 0 to one below the count: of three skins, -1 and 3 are both turned away
    // and the pictures stay as they are. The test also makes sure there is a first skin to compare
    // with.
    if (!config || item.Skin < 0 || item.Skin >= static_cast<int32_t>(config->Skins.size())) {
        return;
    }
    const EquipmentItemConfig::SkinConfig& standard = config->Skins.front();
    const EquipmentItemConfig::SkinConfig& skin = config->Skins[static_cast<size_t>(item.Skin)];
    for (const Handle<engine::Image>& image : view.GetComponentsInChildren<engine::Image>()) {
        const Ref<Sprite> sprite = image->GetSprite();
        // The null test matters: an image without a sprite would otherwise match a default skin
        // that lacks an icon. Only the override is set, so the image's own sprite is still there
        // to match when another skin is applied.
        if (sprite && sprite == standard.Icon) {
            image->SetOverrideSprite(skin.Icon);
        } else if (sprite && sprite == standard.InventoryIcon) {
            image->SetOverrideSprite(skin.InventoryIcon);
        }
    }
}

// Replaces both lists, and leaves them empty when there is no catalogue. A weapon with no object
// of its name still gets an entry, with an empty view, which is later treated as having none.
void HeroModelEquipment::FillViews() {
    MeleeViews.clear();
    RangedViews.clear();
    const Ref<GameConfig>& game = Game::Config();
    if (!game || !game->Equipments) {
        return;
    }
    for (const Ref<EquipmentItemConfig>& weapon : game->Equipments->MeleeWeapons) {
        MeleeViews.push_back({weapon->Id(), FindDescendant(weapon->Id())});
    }
    for (const Ref<EquipmentItemConfig>& weapon : game->Equipments->RangedWeapons) {
        RangedViews.push_back({weapon->Id(), FindDescendant(weapon->Id())});
    }
}

Handle<SceneObject> HeroModelEquipment::FindDescendant(const std::string& name) const {
    // Inactive objects are included, since the views of weapons not worn are switched off. The
    // model's own transform is skipped even if its name matches, and the first match wins.
    for (const Handle<Transform>& child : GetComponentsInChildren<Transform>(Inactive::Include)) {
        if (child.Get() != &GetTransform() && child->GetSceneObject().Name() == name) {
            return &child->GetSceneObject();
        }
    }
    return {};
}

}
