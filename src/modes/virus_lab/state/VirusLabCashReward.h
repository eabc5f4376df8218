#pragma once

#include "meta/rewards/kinds/EventCoinsRewards.h"

namespace game {

/// The virus lab's cash: an event currency shown with the icon of the lab's current map, in the short form, also
/// below 1.
class VirusLabCashReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "VirusLabCash"; }
    std::string AmountUI() const override;
    Ref<IReward> Copy() const override { return New<VirusLabCashReward>(*this); }
    /// The current map's cash icon and the configuration's cash pictures, in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;

protected:
    const char* CaptionKey() const override { return "viruslab.cash.caption"; }
    const char* DescriptionKey() const override { return "viruslab.cash.description"; }
    /// Credits the lab's cash; amounts below 1 are ignored there.
    void Credit(PlayerProfile& profile) override;
};

}
