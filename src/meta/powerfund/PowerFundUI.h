#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class PowerFundTaskUI;
class Text;

/// The power fund's screen: the tasks of the active fund, the gems waiting, the buy button while the fund is not
/// bought, and the free daily gift.
class PowerFundUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Transform> TasksContainer;
    Handle<Text> AccumulatedAmount;
    Handle<SceneObject> BuyButtonContainer;
    Handle<game::Button> BuyButton;
    Handle<Text> BuyButtonText;
    Handle<SceneObject> ValueContainer;
    Handle<Text> ValueAmountText;
    Handle<SceneObject> GiftContainer;
    Handle<game::Button> GiftButton;
    BehavioursPoolList<PowerFundTaskUI> TaskUis;

    void Refresh();
    void CollectTask(int32_t taskIndex);
    void CollectDailyGift();
    void OpenBuyPopup();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
