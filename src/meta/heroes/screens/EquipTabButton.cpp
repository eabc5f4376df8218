/*
 * Lights the badge on the same four checks as EquipTab::EquipmentNeedsAttention, so a change to
 * one belongs in both; without a profile the badge stays as it was.
 */
#include "meta/heroes/screens/EquipTabButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(EquipTabButton, RefreshableUI) {
    FIELD(Notification);
}

void EquipTabButton::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    const bool attention =
        equip.GetItemToEquip(false) || equip.HasItemToBuild() || equip.CanLevelUp() || equip.CanUpgradeEquipmentRank();
    Notification->SetActive(attention);
}

}
