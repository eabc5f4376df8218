// The tab openers of UI: each one the same way everywhere, whatever asks for it.
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/ShopsConfig.h"

namespace game {

namespace {

/// A locked feature shows its locked text, and its tab stays shut.
bool RefusedAsLocked(const Ref<FeatureConfig>& feature) {
    // A missing feature counts as unlocked, so a tab whose config has none opens without a gate.
    if (!feature || feature->IsUnlocked()) {
        return false;
    }
    // The text is shown before true goes back, so a caller only has to stop and needs no message
    // of its own.
    UI::ShowGlobalMessage(feature->LockedDescription());
    return true;
}

/// Does nothing more when no tab bar lives, outside the main menu.
void SwitchTab(void (TabSelector::*open)()) {
    // Popups close before the tab bar is looked up, so they go even when there is no bar to
    // switch.
    UI::DestroyAllPopups();
    if (const Handle<TabSelector> tabSelector = UI::GetTabSelector()) {
        (*tabSelector.*open)();
    }
}

// Null when the profile, the shops config or its feature is missing, and RefusedAsLocked lets null
// through.
Ref<FeatureConfig> ShopFeature() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<ShopsConfig> shops = profile ? profile->MainShop().Shops : nullptr;
    return shops ? shops->Feature : nullptr;
}

// Read from the game config rather than the player's profile, so this gate can be found without a
// profile.
Ref<FeatureConfig> EquipmentFeature() {
    const Ref<GameConfig>& config = Game::Config();
    return config && config->Equipments ? config->Equipments->Feature : nullptr;
}

Ref<FeatureConfig> EvolveFeature() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<EvolveConfig> evolve = profile ? profile->Evolve().Config() : nullptr;
    return evolve ? evolve->Feature : nullptr;
}

Ref<FeatureConfig> FriendsFeature() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<FriendsConfig> friends = profile ? profile->Friends().Config() : nullptr;
    return friends ? friends->Feature : nullptr;
}

// Takes the pets config straight from PetConfig, again without going through a profile.
Ref<FeatureConfig> PetsFeature() {
    const Ref<PetsConfig>& pets = PetConfig::Config();
    return pets ? pets->Feature : nullptr;
}

}

// The main tab has no gate, so it is the one opener here that cannot be refused.
void UI::OpenMainTab() {
    SwitchTab(&TabSelector::OpenMain);
}

void UI::OpenShopTab() {
    // The gate comes before SwitchTab, so a refusal leaves the open popups and the current tab as
    // they were.
    if (!RefusedAsLocked(ShopFeature())) {
        SwitchTab(&TabSelector::OpenShop);
    }
}

void UI::OpenEquipmentTab() {
    if (!RefusedAsLocked(EquipmentFeature())) {
        SwitchTab(&TabSelector::OpenEquipment);
    }
}

void UI::OpenEvolveTab() {
    if (!RefusedAsLocked(EvolveFeature())) {
        SwitchTab(&TabSelector::OpenEvolve);
    }
}

void UI::OpenFriends() {
    if (!RefusedAsLocked(FriendsFeature())) {
        SwitchTab(&TabSelector::OpenFriends);
    }
}

void UI::OpenPets() {
    if (!RefusedAsLocked(PetsFeature())) {
        SwitchTab(&TabSelector::OpenPets);
    }
}

}
