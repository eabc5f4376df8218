/*
 * Draws a hero for the menus from flat images, one for each equipment class, and a model of the
 * hero's own when there is one. A refresh clears the images, settles which items are shown, puts
 * their skins' icons on, hides the images left empty, and only then swaps the model and passes it
 * the same items. A published record of another player is first turned into a hero and items from
 * the local catalogue and then takes the same path. The walking methods only set a flag on the
 * animator.
 */
#include "meta/heroes/screens/HeroViewForUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/screens/IEquipmentVisualizer.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <algorithm>

namespace game {

namespace {

const engine::AnimatorId IsMoving("IsMoving");

/// The inventory icon of the item's skin, its shown icon when the skin has none.
Ref<Sprite> WearSprite(const EquipmentItem& item) {
    const Ref<EquipmentItemConfig>& config = item.Config();
    if (!config || config->Skins.empty()) {
        return item.IconUI();
    }
    // A skin out of range is brought to the nearest one: with three skins the last is 2, so 5
    // gives 2 and -1 gives 0.
    const int32_t last = static_cast<int32_t>(config->Skins.size()) - 1;
    const Ref<Sprite>& icon = config->Skins[static_cast<size_t>(std::clamp(item.Skin, 0, last))].InventoryIcon;
    return icon ? icon : item.IconUI();
}

/// The hero of that asset name, the first hero when there is none of that name.
Ref<HeroConfig> HeroNamed(const std::string& name) {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    return heroes ? heroes->GetHeroOrFirst(name) : nullptr;
}

}

DESCRIBE(HeroViewForUI, Component) {
    FIELD(Wears);
    FIELD(Animator).Optional();
}

void HeroViewForUI::Refresh(const Ref<HeroConfig>& hero, const std::vector<Ref<EquipmentItem>>* items) {
    Config = hero;
    const bool hasEquip = hero && hero->HasEquip;
    for (const Handle<engine::Image>& wear : Wears) {
        // Overrides are cleared first, so an item no longer worn leaves no picture behind.
        if (wear) {
            wear->SetOverrideSprite(nullptr);
            wear->SetActive(hasEquip);
        }
    }
    std::vector<Ref<EquipmentItem>> shown;
    // A null list and an empty one differ: null brings the hero's default items, empty shows a
    // hero with nothing on.
    if (items) {
        shown = *items;
    } else if (hero) {
        for (const Ref<EquipmentItemConfig>& config : hero->DefaultItems) {
            Ref<EquipmentItem> item = EquipmentItem::Make(config);
            // The item exists for display only, so its rank and slot are set by hand. The slot has
            // the number of the class, as for items really worn; a negative one would count as not
            // worn.
            item->Rank = 0;
            item->Slot = static_cast<int32_t>(config->Class);
            shown.push_back(item);
        }
    }
    for (const Ref<EquipmentItem>& item : shown) {
        if (item->Equipped()) {
            ShowWear(*item);
        }
    }
    // A wear with nothing on it would draw a bare rectangle.
    for (const Handle<engine::Image>& wear : Wears) {
        if (wear) {
            // A hero that wears no equipment hides every image, even one that was given a picture
            // above.
            wear->SetActive(hasEquip && static_cast<bool>(wear->OverrideSprite()));
        }
    }
    // The model must be settled before it is dressed, since this step can replace it or remove it.
    RefreshModel(hero.Get());
    if (View) {
        VisualizeOnModel(shown);
    }
}

// Looks only at the components on the model's root and stops at the first that can show equipment.
// It gets the whole list, so it has to leave out the items not worn itself.
void HeroViewForUI::VisualizeOnModel(const std::vector<Ref<EquipmentItem>>& items) {
    for (const Ref<Component>& component : View->Components()) {
        if (auto* visualizer = dynamic_cast<IEquipmentVisualizer*>(component.Get())) {
            visualizer->Visualize(items);
            return;
        }
    }
}

void HeroViewForUI::Refresh(const PublicHeroInfo& info) {
    // A record from the server names its items only: they find their configurations in our catalogue.
    const Ref<EquipmentsConfig>& catalogue = Game::Config()->Equipments;
    std::vector<Ref<EquipmentItem>> items;
    for (const Ref<EquipmentItem>& item : info.Equip) {
        if (item && catalogue && item->Config(*catalogue)) {
            items.push_back(item);
        }
    }
    // The address of the list is passed even when nothing was kept, so such a hero appears bare
    // and not in its default items.
    Refresh(HeroNamed(info.Id), &items);
}

void HeroViewForUI::ShowWear(const EquipmentItem& item) {
    // The cast turns a negative class into a very large index, so the one comparison below covers
    // both ends.
    const auto index = static_cast<size_t>(item.Class());
    if (index >= Wears.size() || !Wears[index]) {
        return;
    }
    Wears[index]->SetOverrideSprite(WearSprite(item));
}

void HeroViewForUI::RefreshModel(const HeroConfig* hero) {
    const Handle<SceneObject> model = hero ? hero->ViewUI : Handle<SceneObject>();
    // The shown model is a copy and never the same object as the original, so names are compared.
    // A match keeps the copy in place, and the refresh only changes its equipment.
    const bool same = View && model && View->Name() == model->Name();
    if (same) {
        return;
    }
    // No hero, or one without a model of its own, leaves the plain figure.
    if (View) {
        Destroy(View);
        // Emptied at once, so that the refresh does not try to dress a destroyed model when no
        // other follows.
        View = {};
    }
    if (model) {
        PlaceModel(model);
    }
}

void HeroViewForUI::PlaceModel(const Handle<SceneObject>& original) {
    View = Instantiate(original, &GetTransform());
    // The model lies over the figure's body and under everything it wears, helmet first.
    const size_t helmet = static_cast<size_t>(EquipmentClass::Helmet);
    // A sibling index means something only under the same parent, hence the test. With the body at
    // 0 and the helmet at 1, the model takes 1 and the helmet moves to 2, drawn after it.
    if (helmet < Wears.size() && Wears[helmet] && Wears[helmet]->GetTransform().Parent() == &GetTransform()) {
        View->GetTransform().SetSiblingIndex(Wears[helmet]->GetTransform().SiblingIndex());
    }
}

// Only tells whether the hero has the animation; starting a move does not check it, so callers ask
// first.
bool HeroViewForUI::CanMove() const {
    return Config && Config->HasUIMoveAnimation;
}

void HeroViewForUI::StartMove() {
    SetMoving(true);
}

void HeroViewForUI::StopMove() {
    SetMoving(false);
}

void HeroViewForUI::SetMoving(bool moving) {
    if (Animator) {
        Animator->SetBool(IsMoving, moving);
    }
}

}
