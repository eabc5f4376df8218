#pragma once

#include "meta/heroes/IEquipmentItemUIInfoPopup.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Slider;
}

namespace game {

class Button;
class IIconUIData;
class IReward;
class ItemIconUI;
class ItemListUI;
class MetaResourceMythicChestConfig;
class Text;

/// The popup of a mythic chest held in the inventory: the player picks one of its rewards and how many chests to open
/// for it.
class GachaRewardSelectionUI final : public IEquipmentItemUIInfoPopup, public CloseButton::IHandler {
public:
    Handle<ItemListUI> Content;
    Handle<game::Button> MinusButton;
    Handle<game::Button> PlusButton;
    Handle<game::Button> MaxButton;
    Handle<engine::Slider> Progress;
    Handle<Text> ResAmount;
    Handle<game::Button> InfoButton;

    Ref<MetaResourceMythicChestConfig> Chest;
    Ref<IReward> SelectedReward;
    Handle<ItemIconUI> SelectedItemUI;
    int Amount = 1;
    int MaxAmount = 1;

    void Init(const Ref<IEquipmentItemUIData>& item) override;
    void OnInfoButton();
    void AddAmount();
    void RemoveAmount();
    void SetMax();
    void OnConfirm();
    void Close() override;

private:
    void ShowRewards();
    void Select(const Ref<IIconUIData>& reward);
    void SetAmount(int amount);
    void OnSliderMoved(float value);
    void SetUpSlider();
};

}
