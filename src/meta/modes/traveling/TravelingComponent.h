#pragma once

#include "meta/modes/traveling/TravelingConfig.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

class ReceivedRewards;

/// Traveling: energy bought back as idle-chest rewards at once. A journey is started with a multiplier and its energy
/// cost, and when the window's clock runs out the cost is spent and the multiplied gold and blueprints granted.
class TravelingComponent final : public ProfileComponentWithModel<TravelingComponent, TravelingConfig> {
public:
    /// Saved under "Traveling".
    class Model final : public ProfileComponentWithData::IData {
    public:
        bool IsTraveling = false;
        int RewardsMultiplier = 0;
        int ConsumedEnergy = 0;  ///< The cost still to be spent.
    };

    /// A journey does not survive the main menu's load: it is dropped without cost.
    void OnMainMenuLoaded() override;

    int Level() const;
    bool IsTraveling() const { return Data().IsTraveling; }
    bool NeedShowNotification() const;
    bool Unlocked() const;
    /// Unlimited energy is always enough.
    bool IsEnoughEnergy(int energyCost) const;
    int GetGoldRewardAmount(int rewardsMultiplier) const;
    int GetBlueprintRewardAmount(int rewardsMultiplier) const;
    bool StartTraveling(int rewardsMultiplier, int energyCost);
    /// None when not traveling or when the energy can no longer be paid.
    Ref<ReceivedRewards> CompleteTraveling();
    Ref<ReceivedRewards> CollectTravelingRewards(int rewardsMultiplier);
    void CancelTraveling() { Data().IsTraveling = false; }
};

}
