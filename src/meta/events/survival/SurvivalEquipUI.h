#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/heroes/screens/HeroEquipmentUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {
class Image;
}
#include <vector>

namespace game {

class Button;
class ItemIconUI;
class Text;
class TextWithButtonShowTooltip;
class UnitView;

/// What the hero figure of the trader wears: the run's loadout on the player's selected hero.
class SurvivalEquipProvider final : public HeroEquipmentUI::IEquipProvider, public IGetCurrentPlayer {
public:
    int Slots() const override { return 7; }
    Ref<HeroConfig> Hero() const override;
    std::vector<Ref<EquipmentItem>> Items() const override;
    bool HasTapAction() const override { return false; }
};

/// One position of the trader's offer: the entry's picture, caption, rarity and price, and its buy button.
class SurvivalTraderProductUI final : public Component {
public:
    using RefreshAction = std::function<void()>;

    Handle<SceneObject> ItemContainer;
    Handle<Text> Title;
    Handle<engine::Image> Icon;
    Handle<engine::Image> BackSwitcher;  ///< Takes the rarity's background.
    Handle<Text> Price;
    Handle<game::Button> BuyButton;
    int RolledIndex = 0;
    RefreshAction OnRefreshAction;

    void SetTo(int index, RefreshAction refresh);
    void BuySkill();

private:
    void WhenCreated() override;
};

/// One slot of the run's loadout: the entry's rarity and icon, and a tooltip that sells it back.
class SurvivalTraderSlotUI final : public Component {
public:
    using RefreshAction = std::function<void()>;

    int Slot = 0;  ///< 0 to 5 the equipment classes, 6 the pet.
    Handle<engine::Image> RaritySwitcher;
    Handle<ItemIconUI> Icon;
    Handle<TextWithButtonShowTooltip> Tooltip;
    RefreshAction OnRefreshAction;

    void Refresh();
    void SellSlot();
};

/// The survival trader: the loadout's slots with the hero and pet in the run's gear, the offer, and the re-roll for
/// coins with the time to the next free one.
class SurvivalEquipUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::HeroEquipmentUI> HeroEquipmentUI;  ///< Optional.
    Handle<engine::Transform> PetView;
    Handle<engine::Transform> ProductsContainer;
    Handle<game::Button> RerollButton;
    Handle<Text> RerollPriceText;
    Handle<Text> RerollTimeText;
    std::vector<Handle<SurvivalTraderSlotUI>> Slots;
    BehavioursPoolList<SurvivalTraderProductUI> ProductUis;
    Handle<UnitView> View;
    int PrevRemainTime = 0;

    void RefreshAll();
    void RefreshTimer();
    void RefreshPet();
    void RerollSkills();
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
};

}
