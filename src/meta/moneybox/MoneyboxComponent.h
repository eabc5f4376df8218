#pragma once

#include "meta/moneybox/MoneyBoxConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/rewards/IReward.h"

namespace game {

/// The money box: a gem piggy bank that starts with a base amount, fills with every won main-campaign battle up to a
/// cap and is sold for real money. When its days are over the next level starts afresh; buying starts over at the
/// first level.
class MoneyboxComponent final : public ProfileComponentWithModel<MoneyboxComponent, MoneyBoxConfig> {
public:
    /// Saved under "Moneybox".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t Level = 0;
        int32_t Collected = 0;
        int32_t Timestamp = 0;  ///< Unix seconds at which the box started; 0 or less: not started.
    };

    int32_t Level() const { return Data().Level; }
    int32_t Collected() const { return Data().Collected; }
    int32_t Timestamp() const { return Data().Timestamp; }
    bool Activated() const { return Data().Timestamp > 0; }
    int32_t NotSeenGems() const { return _notSeenGems; }
    void SetNotSeenGems(int32_t gems) { _notSeenGems = gems; }
    void MarkGemsSeen() { _notSeenGems = 0; }

    /// The current level, its index clamped to the list; none without levels.
    const MoneyBoxConfig::Level* GetMoneyBoxLevel() const;
    int32_t GetMoneyBoxRemainTime() const;
    bool IsMoneyBoxFull() const;
    /// The discount shown at the collected amount, rounded up to tens.
    int32_t GetDiscountPercent() const;

    /// Adds a won battle's gems up to the cap.
    void AddToMoneyBox(int32_t gems);
    /// Starts the box once the feature is open, and moves on one level when its time is over.
    void UpdateMoneyBox();
    /// Grants the collected gems and stops the box; the list is for display.
    RewardList BuyMoneyBox();

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

private:
    int32_t _notSeenGems = 0;
};

}
