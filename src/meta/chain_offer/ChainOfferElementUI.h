#pragma once

#include "engine/scene/Component.h"
#include "meta/chain_offer/ChainOfferConfig.h"

#include <optional>

namespace game {

class Button;
class ItemListUI;
class PriceIconUI;

/// One link of the chain offer's screen: its rewards and its price; only the first shown link can be taken.
class ChainOfferElementUI final : public engine::Component {
public:
    Handle<SceneObject> Unlocked;
    Handle<SceneObject> Locked;
    Handle<ItemListUI> Rewards;
    Handle<PriceIconUI> Price;
    Handle<Button> BuyButton;
    Handle<Button> FreeButton;
    Handle<SceneObject> FreeBadge;  ///< Optional: invites a tap on the free button, of the open link only.
    Callback Collect;
    std::optional<ChainOfferConfig::Element> Element;  ///< A copy of the shown link; none: the view hides.

    void Init(const ChainOfferConfig::Element* element, bool locked, Callback collect);
    void OnCollect();
};

}
