#pragma once

#include "engine/scene/Component.h"

namespace game {

class IIconUIData;
class IPrice;
class IReward;
class ItemIconUI;
class ItemRarityUI;
class Text;

/// A tooltip on one reward or price: its icon, name, description and rarity.
class ItemTooltipUI final : public Component {
public:
    Handle<ItemIconUI> Icon;
    Handle<Text> Caption;
    Handle<Text> Description;
    Handle<ItemRarityUI> RarityUI;  ///< Optional.

    void Init(const Ref<IReward>& reward);
    void Init(const Ref<IPrice>& price);
    void OnClose();

private:
    void Show(const Ref<IIconUIData>& item);
};

}
