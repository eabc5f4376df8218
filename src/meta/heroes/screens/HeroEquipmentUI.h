#pragma once

#include "meta/heroes/EquipmentClass.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <vector>

namespace game {

class EquipmentItem;
class EquipmentItemDetails;
class EquipmentSlot;
class HeroConfig;
class HeroEquipmentStatsUI;
class HeroMainStatsUI;
class HeroViewForUI;

/// The equipment screen of the main menu: the hero in the middle with a slot for each class around it, the hero's
/// stats and the button of their breakdown. The inventory below it is a screen of its own.
class HeroEquipmentUI final : public BehaviourWithPlayerProfile {
public:
    /// Whose equipment the screen shows.
    class IEquipProvider : public virtual Object {
    public:
        virtual int Slots() const = 0;
        virtual Ref<HeroConfig> Hero() const = 0;
        virtual std::vector<Ref<EquipmentItem>> Items() const = 0;
        virtual bool CanUpgradeClass(EquipmentClass) const { return false; }
        virtual bool HasTapAction() const { return true; }
        virtual void TapItem(const Ref<EquipmentItem>&) {}
    };

    /// The current player's own equipment; a tap opens the item's details.
    class PlayerEquip final : public IEquipProvider, public IGetCurrentPlayer {
    public:
        Handle<EquipmentItemDetails> EquipUI;

        int Slots() const override;
        Ref<HeroConfig> Hero() const override;
        std::vector<Ref<EquipmentItem>> Items() const override;
        bool CanUpgradeClass(EquipmentClass type) const override;
        void TapItem(const Ref<EquipmentItem>& item) override;
    };

    Ref<IEquipProvider> EquipProvider = New<PlayerEquip>();
    Handle<HeroViewForUI> HeroView;
    Handle<HeroMainStatsUI> StatsUI;
    std::vector<Handle<EquipmentSlot>> Slots;                 ///< Slot i for class i.
    Handle<game::HeroEquipmentStatsUI> HeroEquipmentStatsUI;  ///< Optional: the breakdown popup.

    void Sync();
    void SetupItemButton(EquipmentSlot* slot, const Ref<EquipmentItem>& item);
    void ShowStatsDetailedUI();
    Handle<SceneObject> GetFirstWeaponCanUpgradeView() const;
    Handle<SceneObject> GetItemWithNewSkinView() const;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
