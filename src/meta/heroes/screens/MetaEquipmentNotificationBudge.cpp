/*
 * Drives the marks and the lock state of a button. WhenCreated settles locked or unlocked once
 * from the feature, WhenStarted lets the heroes feature show its unlock UI, and Refresh picks the
 * mark from the profile's equipment, pets and heroes. Refresh leaves the lock objects alone.
 */
#include "meta/heroes/screens/MetaEquipmentNotificationBudge.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/pets/PetsComponent.h"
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
    // The two branches differ in type, so the result is a temporary Ref, which the const reference
    // keeps alive to the end of the method.
    const Ref<HeroesConfig>& heroes = HasProfile() ? Profile().Heroes().Config() : nullptr;
    if (heroes && heroes->Feature) {
        heroes->Feature->TryShowUnlockedUI(GetSceneObject().GetTransform(), false);
    }
}

void MetaEquipmentNotificationBudge::Refresh() {
    if (!Game::Inited() || !HasProfile()) {
        Notification->SetActive(false);
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    // Raising comes first: when it is possible, the plain mark goes off and the checks below are
    // not made, so the two marks are not lit together.
    if (equip.CanLevelUp() || equip.CanUpgradeEquipmentRank()) {
        LevelUpNotification->SetActive(true);
        Notification->SetActive(false);
        return;
    }
    LevelUpNotification->SetActive(false);
    const bool collections = Profile().Pets().NeedShowNotification() || Profile().Heroes().NeedShowNotification();
    Notification->SetActive(equip.HasItemToEquip() || equip.HasItemToBuild() || collections);
}

}
