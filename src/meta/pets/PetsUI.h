#pragma once

#include "engine/animation/AnimatorId.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ChangeNameUI;
class IIconUIData;
class ItemListUI;
class PetInfoUI;
class PetItem;
class Text;
class TraitsListView;
class UnitView;

/// The pets tab: the selected pet large with its name and level, the summed stats of every owned pet and their part of
/// the hero's power, the list of pets (a tap opens the pet's popup) and the pet resources. The selected pet stands in
/// its battle figure, playing its menu idle on real time. Upgrade-all raises every pet that can pay; the name button
/// renames the selected pet.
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
    Handle<engine::Transform> PetView;        ///< Holds the selected pet's figure: the stage of a canvas stage.
    Handle<SceneObject> NoPetPanel;           ///< Optional: shown while no pet is selected.
    Handle<SceneObject> EmptyCollection;      ///< Optional: shown while the player has no pet at all.
    Handle<TraitsListView> Traits;            ///< Optional: the selected pet's traits.
    Handle<game::ChangeNameUI> ChangeNameUI;  ///< The rename popup's template.

    Handle<UnitView> View;                         ///< The figure now shown; none without a selected pet.
    bool PlayUIAnimation = false;                  ///< The figure waits to start its menu idle.
    engine::AnimatorId IdleAnimation = "UI_Idle";  ///< The menu idle of a pet's animator.

    void Refresh();
    void UpgradeAll();
    void EditName();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void EachLateFrame() override;
    void RefreshTotals();
    void RefreshSelected();
    void DestroyFigure();
    void ShowFigure(const PetItem& pet);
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
