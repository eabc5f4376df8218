#pragma once

#include "meta/menu/RefreshableUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
}

namespace game {

class TraitsListView;

class AnimationPlayer;
class IIconUIData;

class ItemListUI;
class PetInfoUI;
class Text;

/// The pets tab: the selected pet large with its name and level, the summed stats of every owned pet and their part of
/// the hero's power, the list of pets (a tap opens the pet's popup) and the pet resources. Upgrade-all raises every pet
/// that can pay; the name button renames the selected pet.
class PetsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::PetInfoUI> PetInfoUI;
    Handle<ItemListUI> PetsList;
    Handle<ItemListUI> ResourcesList;  ///< Optional.
    Handle<Text> PetName;
    Handle<Text> PetLevel;
    Handle<Text> Power;
    Handle<Text> Attack;
    Handle<Text> Health;
    Handle<Text> Defence;
    Handle<SceneObject> PetPanel;
    Handle<engine::Image> PetView;        ///< Shows the selected pet's figure.
    Handle<SceneObject> NoPetPanel;       ///< Optional: shown while no pet is selected.
    Handle<SceneObject> EmptyCollection;  ///< Optional: shown while the player has no pet at all.
    Handle<TraitsListView> Traits;        ///< Optional: the selected pet's traits.

    void Refresh();
    void UpgradeAll();
    void EditName();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void RefreshTotals();
    void RefreshSelected();
    void RefreshList();
    void ShowInfo(const Ref<IIconUIData>& pet);
};

/// The badge of the pets button: shown while some pet can pay for its next level.
class PetsButton final : public RefreshableUI {
public:
    std::vector<Handle<SceneObject>> Notifications;

    void Refresh() override;
};

}
