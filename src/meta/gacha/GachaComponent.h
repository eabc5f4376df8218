#pragma once

#include "meta/ads/Ads.h"
#include "meta/gacha/GachaConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// The gacha chest types of the player: each opens for a price or for safes, levels up with its draws (the level
/// picks the draw weights) and pays a level reward whenever its points reach the next threshold.
class GachaComponent final : public ProfileComponentWithModel<GachaComponent, GachaConfig>,
                             public Ads::IRestoreHandler {
public:
    /// The saved progress of one chest type.
    struct GachaData {
        std::string Id;
        int32_t Level = 1;         ///< From 1.
        int32_t RewardLevel = 1;   ///< The number of the next level reward, from 1.
        int32_t RewardAmount = 0;  ///< Points towards the next level reward.
        int32_t Amount = 0;        ///< Draws made at the current Level.
    };

    /// Saved under "Gacha".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<GachaData> Gachas;
    };

    /// Receives the rewards of an opening that was paid later, by an ad say.
    using AsyncComplete = std::function<void(Ref<ReceivedRewards>)>;

    /// Adds a record for every configured chest type that has none.
    void Load() override;

    /// None when there is no record of that id.
    GachaData* GetGacha(const std::string& id);
    const GachaData* GetGacha(const std::string& id) const;
    /// Opens chest type `id` with its item at `index`. An empty asyncComplete means that the price is already paid.
    /// None when nothing was granted now.
    Ref<ReceivedRewards> Open(const std::string& id, int32_t index, AsyncComplete asyncComplete);
    /// None while the points fall short.
    Ref<ReceivedRewards> CollectRewardByLevel(const std::string& id);
    /// The badge of the gacha button: for ads, or for anything else that can be opened now.
    bool NeedShowMainScreenNotification(bool byAds) const;
    /// An interrupted ad "Gacha" or "Gacha:...": opens the first chest type that opens for an ad.
    bool Restore(const std::string& id) override;

private:
    struct Opening {
        int32_t Count = 0;
        int32_t AnalyticsAmount = 0;
        std::string AnalyticsName;
        std::string SourceName;
    };

    std::optional<Opening> PayWithPrice(const std::string& id, int32_t index, const GachaConfig::Item& item,
                                        AsyncComplete& asyncComplete);
    std::optional<Opening> PayWithSafes(GachaData& record, const GachaConfig::Item& item);
    Ref<ReceivedRewards> Grant(const GachaConfig::GachaData& chest, GachaData& record, const GachaConfig::Item& item,
                               const Opening& opening);
    void LevelUp(const GachaConfig::GachaData& chest, GachaData& record) const;
    void MarkNotEnoughOffer(const GachaConfig::GachaData& chest);
    bool ChestCounts(const GachaConfig::GachaData& chest, bool byAds) const;
};

}
