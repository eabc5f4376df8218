#pragma once

#include "meta/shop/MainShopItemReward.h"

#include <vector>

namespace game {

/// A card of the daily chain: locked until the item before it is bought, and shown as not bought while it can be
/// taken again for an ad.
class MainShopItemDailyUI final : public MainShopItemReward {
public:
    Handle<SceneObject> Locked;
    std::vector<Handle<SceneObject>> DisableWhenLocked;
    Handle<SceneObject> DisabledPanel;  ///< Optional: its ads are forced and no ad can be shown.

    void RefreshPrice() override;
    void OnTap() override;
    void SetLocked(bool locked);
    /// Polls until ads can be shown, then redraws.
    void UpdateAdsAvailibity();

private:
    bool AdsUnavailable() const;
};

}
