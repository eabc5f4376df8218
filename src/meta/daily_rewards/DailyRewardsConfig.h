#pragma once

#include "meta/payments/ConfigAssetWithInApp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class FeatureConfig;
class IReward;
class RewardsList;

/// The first-week pass: seven days of a free and a paid reward. The asset is the in-app product of the paid track.
class FirstWeekPassConfig final : public ConfigAssetWithInApp {
public:
    /// The two rewards of one day.
    struct StageData {
        Ref<IReward> Free;
        Ref<IReward> Paid;
    };

    std::string Caption;            ///< Text key.
    int32_t Tier = 0;               ///< Price tier of the paid track.
    std::vector<StageData> Stages;  ///< Day d takes entry d.

    /// Grants the paid track bought while nobody was waiting, and shows what it gave.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
};

/// The daily-reward calendar: weeks of seven days, one opened per active day, and the first-week pass that comes
/// before it.
class DailyRewardsConfig final : public Asset {
public:
    Ref<FeatureConfig> Feature;
    Handle<engine::SceneObject> UI;       ///< The calendar screen.
    std::vector<Ref<RewardsList>> Weeks;  ///< Day d of a week takes entry d.
    Ref<FirstWeekPassConfig> WeekPass;    ///< None: no first-week pass.
    Handle<engine::SceneObject> WeekPassUI;

    /// Seven days to every week and to the pass.
    void CheckContent() const;
};

}
