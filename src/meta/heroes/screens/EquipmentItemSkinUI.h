#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class Button;
class EquipmentItem;
class EquipmentItemSkinElementUI;
class HeroConfig;
class PriceIconUI;
class Text;

/// The skin popup of an item: every look of the item, the chosen one with its name, description and stat bonus, and
/// the buttons that wear it or buy it. A hero's favourite look is worn only while that hero fights.
class EquipmentItemSkinUI final : public BehaviourWithPlayerProfile {
public:
    Handle<EquipmentItemSkinElementUI> ElementRef;
    Handle<engine::Image> SelectedSkinIcon;  ///< Optional.
    Handle<Text> SelectedSkinName;           ///< Optional.
    Handle<Text> SelectedSkinDescription;    ///< Optional.
    Handle<engine::Image> BonusIcon;
    Handle<Text> BonusValue;
    Handle<game::Button> ApplyButton;
    Handle<game::Button> BuyButton;
    Handle<PriceIconUI> BuyPrice;
    Handle<SceneObject> ComingSoon;        ///< Optional.
    Handle<SceneObject> HeroFavoriteHint;  ///< Optional.
    Handle<Text> HeroFavoriteHintText;     ///< Optional.

    Ref<EquipmentItem> Item;
    int32_t SelectedSkin = 0;
    std::vector<Handle<EquipmentItemSkinElementUI>> Elements;

    void Init(const Ref<EquipmentItem>& item);
    void Select(int32_t index);
    void RefreshElements();
    void RefreshButtons();
    void RefreshHeroFavoriteHint();
    void OnApply();
    void OnBuy();
    /// The first skin the player has not looked at yet, for the tutorial's highlight.
    Handle<SceneObject> GetNewSkinElement() const;

private:
    void ShowSelectedSkin();
    bool IsOwnerSelected(const Ref<HeroConfig>& owner) const;
};

}
