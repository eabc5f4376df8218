/*
 * Chooses and guards the active tab of the equipment screen. Each time the screen is enabled, the
 * first of equipment, pets and heroes that needs attention replaces the remembered tab, and the
 * tab bar is told to select it. The bar asks OnSelect through its callback, where a locked feature
 * refuses the choice.
 */
#include "meta/heroes/screens/EquipTab.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

DESCRIBE(EquipTab, Component) {
    FIELD(TabBarUI);
    FIELD(Animator).Optional();
    FIELD(Back).Optional();
    METHOD(Select);
}

void EquipTab::WhenCreated() {
    // The handle guards against a bar that outlives this component; in that case the choice is let
    // through.
    TabBarUI->OnSelect = [self = Handle<EquipTab>(this)](int index) { return !self || self->OnSelect(index); };
    if (Back) {
        Back->SetActive(true);
    }
}

void EquipTab::WhenEnabled() {
    if (EquipmentNeedsAttention()) {
        Selected = EquipmentTab;
    } else if (Profile().Pets().NeedShowNotification()) {
        Selected = PetsTab;
    } else if (Profile().Heroes().NeedShowNotification()) {
        Selected = HeroesTab;
    }
    TabBarUI->Select(Selected, false);
}

bool EquipTab::EquipmentNeedsAttention() const {
    const EquipComponent& equip = Profile().Equip();
    return equip.CanLevelUp() || equip.CanUpgradeEquipmentRank() || equip.GetItemToEquip(false) ||
           equip.HasItemToBuild();
}

/// The gate of the pets (1) or heroes (2) tab; none for the equipment tab or a tab without one.
Ref<FeatureConfig> EquipTab::FeatureOf(int index) const {
    if (index == PetsTab) {
        const Ref<PetsConfig>& pets = PetConfig::Config();
        // Null means no gate to OnSelect, so a missing config leaves the tab open.
        return pets ? pets->Feature : nullptr;
    }
    if (index == HeroesTab) {
        const Ref<HeroesConfig>& heroes = Profile().Heroes().Config();
        return heroes ? heroes->Feature : nullptr;
    }
    return nullptr;
}

bool EquipTab::OnSelect(int index) {
    if (const Ref<FeatureConfig> feature = FeatureOf(index); feature && !feature->IsUnlocked()) {
        UI::ShowGlobalMessage(feature->LockedDescription());
        return false;
    }
    if (Animator) {
        Animator->SetInteger("Selected", index);
    }
    // Stored only after the gate has passed, in a static that outlives the screen, so a refused
    // choice does not replace the remembered tab.
    Selected = index;
    return true;
}

void EquipTab::Select(int index) {
    TabBarUI->Select(index, false);
}

}
