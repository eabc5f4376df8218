#pragma once

#include "engine/object/Handle.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmSkill.h"

#include <cstdint>
#include <vector>

namespace game {

class VirusLabComponent;
class VirusLabFarmPoint;

/// The logic of one farm of the lab: it fills with cash over real time up to its capacity, also while the game is
/// closed, is collected once full, filled at once for gems, and upgraded (income and capacity for cash, the farm level
/// for coins). Every number lives in the event's saved model and is read at the moment of the call.
class VirusLabFarm : public Object, public IGetCurrentPlayer {
public:
    explicit VirusLabFarm(Handle<VirusLabFarmPoint> point);

    const Handle<VirusLabFarmPoint>& Point() const { return _point; }
    std::int32_t Id() const;
    std::int32_t Level() const;
    std::int32_t IncomeLevel() const;
    std::int32_t CapacityLevel() const;
    bool IsWorking() const { return IncomeLevel() > 0; }

    /// Cash a minute.
    float Income() const { return GetIncome(IncomeLevel()); }
    std::int32_t Capacity() const { return GetCapacity(CapacityLevel()); }
    float GetIncome(std::int32_t incomeLevel) const;
    std::int32_t GetCapacity(std::int32_t capacityLevel) const;
    float GetAccumulated() const;
    std::int32_t Accumulated() const;
    bool IsFull() const;
    bool CanCollect() const;

    bool IsAtMaxLevel() const;
    std::int32_t LevelUpgradePrice() const;
    std::int32_t IncomeUpgradePrice() const;
    std::int32_t CapacityUpgradePrice() const;
    std::int32_t GetMaxUpgradeLevel(std::int32_t farmLevel) const;
    std::int32_t GetMaxUpgradeLevel() const { return GetMaxUpgradeLevel(Level()); }
    bool IsIncomeMax() const;
    bool IsCapacityMax() const;
    std::int32_t GetMaxTotalUpgradeLevel() const;
    /// The first farm level whose skill cap exceeds the skill level.
    std::int32_t GetNextUpgradeAtLevel(std::int32_t skillLevel) const;
    std::int32_t GetUpgradedCount() const;
    std::int32_t GetMaxCount() const;
    float GetLevelBonusPercent(std::int32_t farmLevel) const;
    float GetLevelBonusPercent() const { return GetLevelBonusPercent(Level()); }
    float LevelMultiplier() const;
    bool CanUpgradeIncome() const;
    bool CanUpgradeCapacity() const;
    bool CanUpgradeLevel() const;

    /// Whole seconds until full; 0 without income or when nothing is missing.
    std::int32_t GetSecondsToFull() const;
    std::int32_t FillPrice() const;
    bool CanFill() const;

    /// The cash paid; 0 when the farm is not full.
    std::int32_t Collect();
    /// False when it could not be filled or the gems were missing.
    bool Fill();
    void UpgradeIncome();
    void UpgradeCapacity();
    void UpgradeLevel();
    /// Banks what has accrued until now.
    void Settle();
    /// The saved time at which it will be full, read by the event's notifications.
    void RefreshFullTime();

    VirusLabComponent& VirusLab() const;

private:
    float GetTotalBonus(VirusLabFarmSkill skill, std::int32_t level) const;
    std::int64_t Now() const;

    Handle<VirusLabFarmPoint> _point;
    /// Running sums of the bonus of each level, extended on demand; the formulas do not change while the scene runs.
    mutable std::vector<std::int32_t> IncomeTotals;
    mutable std::vector<std::int32_t> CapacityTotals;
};

}
