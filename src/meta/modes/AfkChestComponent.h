#pragma once

#include "meta/modes/AfkChestConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class ReceivedRewards;

/// The idle chest: gold and blueprints that pile up while time passes, up to a capacity, and are collected from its
/// window. Its level follows the campaign level; evolve and VIP raise its rates and capacity. The same rates size the
/// rewards given in idle hours.
class AfkChestComponent final : public ProfileComponentWithModel<AfkChestComponent, AfkChestConfig> {
public:
    static constexpr int SecondsInDay = 86400;

    /// Saved under "AfkChest".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Timestamp = 0;      ///< Unix seconds from which the chest fills; 0 until the window first opened.
        int LastSeenLevel = 0;  ///< The chest level that the level-up message last announced.
    };

    /// The chest level at the current campaign level.
    int Level() const;
    int GetChestLevelFor(int mainChainLevel) const;
    int AccumulatedSeconds() const;
    int GetFullCapacitySeconds() const;
    bool IsPartiallyFilled() const;
    bool IsFullFilled() const;
    bool NeedShowNotification() const { return IsPartiallyFilled(); }
    bool CanCollectAccumulated() const;
    /// The first opening starts the clock, back-dated by the start seconds.
    void OnPopupOpened();
    std::vector<Ref<IReward>> GetAccumulatedRewards() const;
    std::vector<Ref<IReward>> RewardsForSeconds(int level, int seconds) const;
    /// None, and nothing changes, while the collection is locked.
    Ref<ReceivedRewards> CollectAccumulatedRewards();
    int GoldForSeconds(int seconds) const;
    int GoldForSeconds(int level, int seconds) const;
    int BlueprintsForSeconds(int seconds) const;
    int BlueprintsForSeconds(int level, int seconds) const;
    /// The VIP part of the gold a day at the current level, floored.
    int GetGoldVipBonus() const;
    float GetGoldVipBonus(int level) const;
    int LastSeenLevel() const { return Data().LastSeenLevel; }
    bool NeedShowLevelUpMessage() const;
    void MarkLevelSeen();

private:
    float GoldPerDay(int level) const;
    float BlueprintsPerDay(int level) const;
    float TableValue(int column, int level) const;
    float EvolveValue(const EvolveBonusConfig* bonus) const;
    static int AmountForSeconds(int seconds, float perDay);
};

}
