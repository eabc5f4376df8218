#include "meta/heroes/screens/EquipTab.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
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
    TabBarUI->OnSelect = [self = Handle<EquipTab>(this)](int index) { return !self || self->OnSelect(index); };
    if (Back) {
        Back->SetActive(true);
    }
}

void EquipTab::WhenEnabled() {
    if (EquipmentNeedsAttention()) {
        Selected = 0;
    }
    // TODO(feature): else the pets tab (1) while the pets need attention, else the heroes tab (2) while the heroes do.
    TabBarUI->Select(Selected, false);
}

bool EquipTab::EquipmentNeedsAttention() const {
    const EquipComponent& equip = Profile().Equip();
    return equip.CanLevelUp() || equip.CanUpgradeEquipmentRank() || equip.GetItemToEquip(false) ||
           equip.HasItemToBuild();
}

bool EquipTab::OnSelect(int index) {
    // TODO(feature): the pets (1) and heroes (2) tabs refuse with their feature's locked text, once they have features.
    if (Animator) {
        Animator->SetInteger("Selected", index);
    }
    Selected = index;
    return true;
}

void EquipTab::Select(int index) {
    TabBarUI->Select(index, false);
}

}
