#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace game {

class ItemIconUI;
class PetItem;
class PriceIconListUI;
class RaritySwitcher;
class TagListView;
class TraitsListView;
class Text;

/// The popup of one pet: its icon, name, description, level and stats, and, when opened from the pets tab, the
/// controls that select it and raise its level. It redraws after every popup above it closes.
class PetInfoUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<ItemIconUI> Icon;
    Handle<Text> Name;
    Handle<Text> Description;
    Handle<Text> Level;
    Handle<Text> Rarity;
    Handle<Text> Attack;
    Handle<Text> HP;
    Handle<Text> Defence;
    Handle<SceneObject> LevelContainer;
    Handle<SceneObject> ControlsContainer;
    Handle<SceneObject> SelectButton;
    Handle<SceneObject> DeselectButton;
    Handle<SceneObject> LevelUpNotification;
    Handle<PriceIconListUI> LevelUpPrice;
    Handle<TraitsListView> Traits;  ///< Optional.
    Handle<TagListView> Tags;       ///< Optional.
    std::vector<Handle<RaritySwitcher>> RaritySwitchers;

    void Init(Ref<PetItem> pet, bool showControls);
    void RefreshUI();
    void Select();
    void Deselect();
    void UpgadeLevel();
    /// Pets cannot be given away: nothing happens.
    void Delete();
    void Close() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    Ref<PetItem> _pet;
    bool _showControls = false;
};

}
