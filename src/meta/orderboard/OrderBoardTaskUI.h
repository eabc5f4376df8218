#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Image;
class Sprite;

}

namespace game {

class ItemIconUI;
class PriceIconUI;
class ProgressBar;
class Text;

/// One slot of the order board: the order's progress, its reward and the cancel button; the claim panel once it is
/// done; or, while the slot waits, its cooldown and the gems that skip it. An advertisement order is claimed by
/// watching.
class OrderBoardTaskUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Image> Icon;
    Handle<Image> Background;                        ///< Optional.
    std::vector<Ref<Sprite>> BackgroundByDifficult;  ///< By difficulty.
    Handle<game::ProgressBar> Progress;
    Handle<Text> ProgressText;
    Handle<Text> TimerText;
    Handle<game::Text> Text;
    Handle<PriceIconUI> SkipPrice;
    Handle<ItemIconUI> Reward;
    Handle<SceneObject> CloseButton;
    Handle<SceneObject> ProgressPanel;
    Handle<SceneObject> ClaimPanel;
    Handle<SceneObject> DisabledPanel;
    Handle<SceneObject> CustomClaim;  ///< Optional: the watch button of an advertisement order.
    float HideTaskTimeWhenCollect = 0.5f;
    int SlotIndex = 0;

    void Init(int slotIndex);
    void UpdateTimer();
    void OnCollect();
    void OnCancel();
    void OnSkip();
    void Refresh();
    void RefreshAfterCollect();
    /// The cancel button when no slot is named or the named one is this view's; none otherwise.
    Handle<SceneObject> GetCloseButtonIfNeedSkip(const int* slotIndex) const;

    /// The open slot views, for the tutorial actions and locators.
    static const std::vector<Handle<OrderBoardTaskUI>>& OpenViews();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void ShowTask();
    void ShowEmpty();
    void SetBackgroundVisible(bool visible);
    bool IsWatchAdsTask() const;
};

}
