#pragma once

#include "meta/battlepass/BattlePassConfig.h"
#include "meta/battlepass/IBattlePass.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

/// The season pass: a ladder of levels climbed with pass points, a free track and two tracks bought for real money,
/// extra rewards for the points beyond the ladder, a sale at the end of each season, and a new ladder every season.
class BattlePassComponent final : public ProfileComponentWithModel<BattlePassComponent, BattlePassConfig>,
                                  public IBattlePass {
public:
    enum class SaleStatus : int32_t {
        None = 0,
        Active = 1,
        Disabled = 2,
    };

    /// Saved under "Battlepass".
    class Model final : public ProfileComponentWithData::IData {
    public:
        bool HasPass = false;   ///< The Premium track is owned this season.
        bool HasPass2 = false;  ///< The Premium2 track is owned this season.
        int32_t Level = 0;      ///< Levels reached; may exceed the ladder.
        int32_t Points = 0;     ///< This season's points, cumulative.
        int32_t Season = 0;
        std::vector<int32_t> Free;   ///< Level indexes whose free reward was collected.
        std::vector<int32_t> Prem;   ///< The same for Premium.
        std::vector<int32_t> Prem2;  ///< The same for Premium2.
        int32_t Extra = 0;           ///< Extra rewards collected.
        SaleStatus Sale = SaleStatus::None;
    };

    /// Raised by a season reset; lives in memory only, until the season-start popup has shown.
    bool IsNewSeasonStarted = false;
    /// Points earned since the main screen last flew them to the pass button.
    int32_t NotSeenPoints = 0;

    void GameStart() override;
    void BeforeMainMenuLoaded() override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

    bool IsActive() const;
    /// True when a level was gained; only one level a call, however many thresholds were passed.
    bool AddPoints(int32_t points);
    /// Starts a new season when one is due, dropping the old season's progress.
    void TryReset();
    void MarkNewSeasonSeen();
    /// Owns the track; reached after a successful purchase and for an unhandled one.
    void Buy(BattlePassRewardType type);

    const IBattlePassConfig& Config() const override;
    int32_t Level() const override { return Data().Level; }
    int32_t Points() const override { return Data().Points; }
    int32_t Season() const override { return Data().Season; }
    bool HasPass() const override { return Data().HasPass; }
    bool HasPass2() const override { return Data().HasPass2; }
    bool HasSale() override;
    bool HasReward() const override;
    int32_t RemainSeconds() const override;
    int32_t GetRewardIndex() const override;
    bool IsRewardCollected(int32_t id, BattlePassRewardType type) const override;
    Ref<ReceivedRewards> CollectReward(int32_t index, BattlePassRewardType type) override;
    Ref<ReceivedRewards> CollectAllReward() override;
    bool IsExtraRewardUnlocked() const override;
    bool IsExtraRewardAvailable() const override;
    bool IsExtraRewardCollected() const override;
    int32_t GetExtraRewardAmountPerPoint() const override;
    int32_t GetExtraRewardProgress() const override;
    int32_t GetExtraRewardCost() const override;
    void Check() override;
    void MarkPointsSeen() override;
    const PurchasePassConfig* GetPurchaseConfig(BattlePassRewardType type) override;
    Ref<IPurchaseProduct> PurchaseProduct() const override;
    void SetOwned(BattlePassRewardType type) override;

private:
    const BattlePassConfig& Settings() const;
    void AddLevel(int32_t count);
    std::vector<int32_t>& Track(BattlePassRewardType type);
    const std::vector<int32_t>& Track(BattlePassRewardType type) const;
    void SendCollectEvent(int32_t index, BattlePassRewardType type) const;
    Ref<IReward> TrackReward(int32_t index, BattlePassRewardType type) const;
};

}
