#pragma once

#include "meta/modes/AdCinemaConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <vector>

namespace game {

class ReceivedRewards;

/// The ad cinema: a few rewards on offer, one of which the player picks and takes for a rewarded advertisement. Every
/// CountForFree-th reward comes free and is followed by a longer pause. Offers avoid the recently offered rewards.
class AdCinemaComponent final : public ProfileComponentWithModel<AdCinemaComponent, AdCinemaConfig> {
public:
    /// Saved under "AdCinema".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Count = 0;             ///< Rewards collected in the current cycle.
        int CountDay = 0;          ///< Rewards collected today.
        int Timestamp = 0;         ///< Unix seconds of the next refresh of the offer.
        int Day = 0;               ///< Day key of the last collection.
        std::vector<int> Rewards;  ///< The offer, as indices into the configuration's rewards.
        std::vector<int> History;  ///< Recently offered indices, oldest first.
    };

    static constexpr const char* Source = "AdCinema";
    static constexpr const char* AdsId = "AdCinema";  ///< The placement of its rewarded advertisement.

    /// The rewards on offer: the configuration's own, never granted uncopied.
    const std::vector<Ref<IReward>>& Rewards() const { return _rewards; }
    int SelectedReward = -1;  ///< Index into Rewards of the player's pick; -1 for none.

    void GameStart() override;

    int RefreshTime() const;
    bool IsFree() const;
    int Count() const { return Data().Count; }
    bool NeedShowNotification() const;
    /// Draws a new offer when the last one is due; true when it did.
    bool UpdateRewards();
    /// Takes the picked reward, through an advertisement unless it is free. completed receives what was granted, or
    /// none after a failed advertisement.
    void ShowAds(std::function<void(Ref<ReceivedRewards>)> completed);

private:
    bool IsAdmitted(int index) const;
    float WeightOf(const AdCinemaConfig::RewardWithWeights& entry) const;
    int FirstEntryOf(const IReward* reward) const;
    void Offer(int index);
    Ref<ReceivedRewards> CollectReward(const Ref<IReward>& picked);

    std::vector<Ref<IReward>> _rewards;
};

}
