#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Image;
class Label;

}

namespace game {

class IPrice;
class IShopItemPrice;

/// The price on a paid button: the currency's picture, the amount, and, when asked, the player's own amount in red
/// while it falls short.
class PriceIconUI final : public Component {
public:
    Handle<Image> Icon;        ///< Optional.
    Handle<Image> Back;        ///< Optional.
    Handle<SceneObject> Part;  ///< Optional: the mark of a price paid in parts.
    Handle<Label> Amount;
    bool UsePlayerAmount = false;

    /// A price without a background leaves the back off, for later prices too.
    void Init(const IPrice& price);
    void Init(const IShopItemPrice& price);
};

/// Several prices side by side, or a panel that says there are none.
class PriceIconListUI final : public Component {
public:
    Handle<PriceIconUI> PriceIconRef;
    Handle<SceneObject> NoPricesPanel;  ///< Optional.
    std::vector<Handle<PriceIconUI>> Icons;

    /// None shows the panel; an empty list shows neither icons nor the panel.
    void Init(const std::vector<Ref<IPrice>>* prices);
};

}
