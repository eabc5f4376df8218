#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class ItemListUI;
class Text;

/// One stage of the cumulative offer's screen: its rewards, its threshold, the spend's progress towards it, and
/// collect once reached or a way to the shop before.
class CumulativeOfferElementUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Collected;
    Handle<ItemListUI> Rewards;
    Handle<Text> Price;
    Handle<Button> CollectButton;
    Handle<Button> GoToButton;
    Handle<engine::Image> Progress;
    Handle<SceneObject> Gray;
    Callback Collect;
    int32_t Element = -1;

    void Init(int32_t index, Callback collect);
    void OnCollect();
    /// Asks the offer screen around the stage to open the shop.
    void OnGoToShop();
};

}
