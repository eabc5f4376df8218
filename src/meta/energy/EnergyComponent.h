#pragma once

#include "meta/ads/Ads.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <string>

namespace game {

class IReward;

/// The energy that campaign levels cost. It restores by one point a restoration period up to the cap; packs sell more
/// for gems or an ad a few times a day, and periods of unlimited energy can be granted. Only an amount at a moment is
/// stored: the current amount is always worked out from the trusted clock, so it goes on restoring while the game is
/// closed.
class EnergyComponent final : public ProfileComponentWithModel<EnergyComponent, EnergyConfig>,
                              public Ads::IRestoreHandler {
public:
    /// The id of the rewarded ad that pays an energy pack.
    static constexpr const char* RestoreAdId = "Energy";

    /// Packs of one configured kind bought since the last day change.
    struct Pack {
        int32_t Count = 0;
    };

    /// Saved under "Energy".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t InfinityTimestamp = 0;  ///< Unix seconds at which unlimited energy ends; 0: none.
        int32_t Timestamp = 0;          ///< The moment AmountAtTimestamp was exact, less the restoration in progress.
        int32_t AmountAtTimestamp = 0;  ///< May exceed the cap.
        std::vector<Pack> Packs;        ///< One a configured pack, in the configuration's order.
    };

    void Load() override;

    /// The cap: the configured base and the VIP bonus.
    int32_t GetMaxEnergy() const;
    /// The energy now. An amount above the cap stays and does not restore further.
    int32_t GetAmount();
    /// Seconds into the current restoration period; 0 at or above the cap.
    int32_t GetElapsedTime();
    /// Seconds until the next point; 0 at or above the cap.
    int32_t GetRemainTime();
    /// Seconds until the cap is reached; 0 when it is.
    int32_t GetFullRestorationTime();
    /// Seconds of unlimited energy left; negative once it has passed.
    int32_t GetInfinityRemainTime() const;

    /// May go above the cap.
    void AddEnergy(int32_t amount);
    /// Stores the current amount, keeping the progress of the point being restored.
    void Sync();
    /// Spends the amount, or fails and changes nothing. Unlimited energy spends nothing and always succeeds.
    bool ConsumeEnergy(int32_t amount, const std::string& source);
    /// Starts an unlimited period, or lengthens the one that runs.
    void AddInfinity(int32_t seconds);
    /// Pays the pack's gems and grants its energy; none when the gems are missing (the wallet then offers some).
    Ref<IReward> BuyEnergy(int32_t packIndex, bool ads);
    int32_t GetPackCount(int32_t packIndex) const;
    /// Purchases of the pack left today; an index outside the list takes the nearest pack's chances.
    int32_t GetChancesLeft(int32_t packIndex) const;
    /// Whether a free pack of this kind can still be taken today, for the energy counter's mark.
    bool NeedShowNotification(bool byAds) const;
    /// A new active day: every pack can be bought again.
    void ResetAttemps();
    /// The advertising facade's restore of an interrupted ad: "Energy" buys the first ad pack.
    bool Restore(const std::string& adId) override;
    /// Opens the energy purchase popup of the configuration; none without one.
    Handle<SceneObject> ShowBuyPopup() const;

private:
    int32_t Now() const;
    int32_t RestorationPeriod() const;
    int32_t ElapsedSince(int32_t now) const;
    Pack& ModelPack(int32_t packIndex);
    const EnergyConfig::Pack* ConfiguredPack(int32_t packIndex) const;
};

}
