#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class FeatureConfig;
class IQuestCondition;
class IReward;
class IShopItemPrice;

/// The chain offer: timed chains of links taken one after the other, a chain a variant in turn, and within a variant
/// the first chain whose condition the player meets. The asset is the in-app product of the real-money links.
class ChainOfferConfig final : public ConfigAssetWithInApp {
public:
    /// One link: its rewards and its price, free unless authored.
    struct Element {
        std::vector<Ref<IReward>> Rewards;
        Ref<IShopItemPrice> Price;
    };

    /// A chain aimed at the players who meet its condition; none counts as met.
    struct Segment {
        Ref<IQuestCondition> Condition;
        std::vector<Element> Elements;
    };

    /// The chains of one variant.
    struct ByIndex {
        std::vector<Segment> Chains;
    };

    Ref<FeatureConfig> Feature;
    Handle<engine::SceneObject> UI;  ///< The offer screen.
    int32_t DurationSeconds = 0;     ///< How long a chain runs.
    int32_t PauseSeconds = 0;        ///< The gap after a chain's end before the next may start.
    std::vector<ByIndex> Variants;

    /// Grants the current link, paid while nobody was waiting, and shows what it gave.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

}
