#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace engine {

class Image;

}

namespace game {

class Button;
class ItemIconUI;
class Text;

/// The panel of one running category: the pack's caption, description, discount, picture, rewards and price, the time
/// left, and the daily reward while it waits.
class SpecialPacksCategoryUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Title;
    Handle<Text> Description;
    std::vector<Handle<Text>> DiscountValue;
    Handle<Text> RemainTime;
    Handle<engine::Image> Back;
    Handle<engine::Image> MainIcon;
    Handle<Transform> RewardsContainer;
    Handle<game::Button> BuyButton;
    Handle<Text> PriceText;
    Handle<game::Button> DailyRewardButton;
    Handle<SceneObject> DailyRewardButtonContainer;
    BehavioursPoolList<ItemIconUI> RewardUis;
    int32_t CategoryIndex = 0;
    std::function<void(int)> BuyAction;
    std::function<void(int, Handle<Transform>)> DailyRewardAction;
    bool IsRefreshTimerInvoked = false;

    void SetTo(int categoryIndex, std::function<void(int)> buyAction,
               std::function<void(int, Handle<Transform>)> dailyRewardAction);
    void RefreshRemainTime();
    void OnBuy();
    void OnDailyReward();

private:
    void WhenCreated() override;
};

}
