#include "meta/heroes/screens/MetaEquipmentNotificationBudge.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(MetaEquipmentNotificationBudge, RefreshableUI) {
    FIELD(Notification);
    FIELD(LevelUpNotification);
    FIELD(Feature).Optional();
    FIELD(Locked).Optional();
    FIELD(Unlocked).Optional();
}

void MetaEquipmentNotificationBudge::WhenCreated() {
    const bool unlocked = !Feature || Feature->IsUnlocked();
    if (Unlocked) {
        Unlocked->SetActive(unlocked);
    }
    if (Locked) {
        Locked->SetActive(!unlocked);
    }
}

void MetaEquipmentNotificationBudge::WhenStarted() {
    // TODO(feature): the heroes feature shows its unlocked popup at this button once heroes have a feature.
}

void MetaEquipmentNotificationBudge::Refresh() {
    if (!Game::Inited() || !HasProfile()) {
        Notification->SetActive(false);
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    if (equip.CanLevelUp() || equip.CanUpgradeEquipmentRank()) {
        LevelUpNotification->SetActive(true);
        Notification->SetActive(false);
        return;
    }
    LevelUpNotification->SetActive(false);
    // TODO(feature): pets and heroes that need attention light the mark too, once the player can collect them.
    Notification->SetActive(equip.HasItemToEquip() || equip.HasItemToBuild());
}

}
