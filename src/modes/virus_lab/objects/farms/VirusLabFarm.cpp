/*
 * Works out a farm's income, capacity, prices and fill state from the saved model, the event
 * configuration and the formulas on the farm's point. Accrual is lazy: the model keeps a banked
 * amount and its timestamp, and the current amount is computed from the time passed since. An
 * upgrade therefore banks first at the old rate, then pays and raises the level, then saves a new
 * full time. Collecting and filling write the bank directly and refresh the full time afterwards.
 */
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"

#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE_ENUM(VirusLabFarmSkill, Income, Capacity);

namespace {

const VirusLabConfig::FarmSettings& Settings(const VirusLabComponent& lab) {
    return lab.Config()->Farm;
}

}

VirusLabFarm::VirusLabFarm(Handle<VirusLabFarmPoint> point) : _point(point) {}

VirusLabComponent& VirusLabFarm::VirusLab() const {
    return *VirusLabComponent::Current();
}

std::int64_t VirusLabFarm::Now() const {
    return Game::Time().Timestamp();
}

std::int32_t VirusLabFarm::Id() const {
    return _point->FarmId;
}

std::int32_t VirusLabFarm::Level() const {
    return VirusLab().GetFarmLevel(Id());
}

std::int32_t VirusLabFarm::IncomeLevel() const {
    return VirusLab().GetFarmIncomeLevel(Id());
}

std::int32_t VirusLabFarm::CapacityLevel() const {
    return VirusLab().GetFarmCapacityLevel(Id());
}

// Sums the formula over levels 1 to the given level and keeps the running sums, so later calls
// just index them. If the formula gives 2, 3 and 4, the sums are 0, 2, 5, 9 and level 3 returns 9.
// Levels below 1 give no bonus.
float VirusLabFarm::GetTotalBonus(VirusLabFarmSkill skill, std::int32_t level) const {
    if (level < 1) {
        return 0.0f;
    }
    const bool income = skill == VirusLabFarmSkill::Income;
    const VirusLabConfig::UpgradeFarmSkillFormula& formula = income ? _point->IncomeBonus : _point->CapacityBonus;
    std::vector<std::int32_t>& totals = income ? IncomeTotals : CapacityTotals;
    if (totals.empty()) {
        // The leading zero makes a sum's index equal to its level.
        totals.push_back(0);
    }
    while (static_cast<std::int32_t>(totals.size()) <= level) {
        const auto k = static_cast<std::int32_t>(totals.size());
        totals.push_back(totals.back() + formula.Get(k));
    }
    return static_cast<float>(totals[level]);
}

float VirusLabFarm::GetLevelBonusPercent(std::int32_t farmLevel) const {
    const std::vector<float>& percents = Settings(VirusLab()).FarmLevelBonusPercent;
    if (percents.empty()) {
        return 0.0f;
    }
    // A level outside the table takes the nearest entry: with three percents, level 5 reads index
    // 2 and a negative level reads index 0.
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(farmLevel, 0, percents.size() - 1));
    return percents[index];
}

float VirusLabFarm::LevelMultiplier() const {
    return 1.0f + GetLevelBonusPercent() / 100.0f;
}

float VirusLabFarm::GetIncome(std::int32_t incomeLevel) const {
    return LevelMultiplier() * GetTotalBonus(VirusLabFarmSkill::Income, incomeLevel);
}

std::int32_t VirusLabFarm::GetCapacity(std::int32_t capacityLevel) const {
    // The farm level multiplies the base as well as the skill bonus, and the result is cut to
    // whole cash: a base of 100, a bonus of 25 and 10 percent give 137.5, so 137.
    const float capacity = LevelMultiplier() * (static_cast<float>(_point->BaseCapacity) +
                                                GetTotalBonus(VirusLabFarmSkill::Capacity, capacityLevel));
    return static_cast<std::int32_t>(std::floor(capacity));
}

float VirusLabFarm::GetAccumulated() const {
    VirusLabComponent& lab = VirusLab();
    const float capacity = static_cast<float>(Capacity());
    const float banked = lab.GetFarmAccumulated(Id());
    const std::int32_t timestamp = lab.GetFarmTimestamp(Id());
    // Without a saved timestamp there is no start to count from, so nothing accrues and just the
    // bank is returned, still capped.
    if (timestamp < 1) {
        return std::min(banked, capacity);
    }
    // A clock behind the timestamp counts as zero elapsed time, so the bank cannot shrink.
    const auto elapsed = static_cast<float>(std::max<std::int64_t>(0, Now() - timestamp));
    // Income is per minute and time in seconds: 10 banked plus 90 seconds at 30 a minute gives 55,
    // if the capacity allows it.
    return std::min(capacity, banked + Income() * elapsed / 60.0f);
}

std::int32_t VirusLabFarm::Accumulated() const {
    return static_cast<std::int32_t>(std::floor(GetAccumulated()));
}

bool VirusLabFarm::IsFull() const {
    return Accumulated() >= Capacity();
}

bool VirusLabFarm::CanCollect() const {
    // A farm with zero capacity counts as full, so the amount is checked as well.
    return IsFull() && Accumulated() > 0;
}

bool VirusLabFarm::IsAtMaxLevel() const {
    return Level() >= static_cast<std::int32_t>(Settings(VirusLab()).FarmLevels.size());
}

std::int32_t VirusLabFarm::LevelUpgradePrice() const {
    if (IsAtMaxLevel()) {
        return 0;
    }
    // The entry at the current level's index prices the next step; the check above keeps that
    // index inside the list.
    return Settings(VirusLab()).FarmLevels[Level()].Price;
}

std::int32_t VirusLabFarm::IncomeUpgradePrice() const {
    return _point->IncomePrice.Get(IncomeLevel() + 1);
}

std::int32_t VirusLabFarm::CapacityUpgradePrice() const {
    return _point->CapacityPrice.Get(CapacityLevel() + 1);
}

std::int32_t VirusLabFarm::GetMaxUpgradeLevel(std::int32_t farmLevel) const {
    const std::vector<std::int32_t>& caps = Settings(VirusLab()).MaxLevelByFarmLevel;
    if (caps.empty() || farmLevel < 0) {
        return 0;
    }
    // Farm levels past the table's end keep the last cap: with caps 5, 10 and 15, farm level 7
    // still allows 15.
    return caps[std::min<std::size_t>(farmLevel, caps.size() - 1)];
}

bool VirusLabFarm::IsIncomeMax() const {
    return IncomeLevel() >= GetMaxUpgradeLevel();
}

bool VirusLabFarm::IsCapacityMax() const {
    return CapacityLevel() >= GetMaxUpgradeLevel();
}

std::int32_t VirusLabFarm::GetMaxTotalUpgradeLevel() const {
    const std::vector<std::int32_t>& caps = Settings(VirusLab()).MaxLevelByFarmLevel;
    return caps.empty() ? 0 : caps.back();
}

// With caps 5, 10 and 15, skill level 10 returns 2. Skill level 15 returns 3, the table's size,
// which means that no listed farm level raises the cap further.
std::int32_t VirusLabFarm::GetNextUpgradeAtLevel(std::int32_t skillLevel) const {
    const std::vector<std::int32_t>& caps = Settings(VirusLab()).MaxLevelByFarmLevel;
    for (std::size_t level = 0; level < caps.size(); ++level) {
        if (caps[level] > skillLevel) {
            return static_cast<std::int32_t>(level);
        }
    }
    return static_cast<std::int32_t>(caps.size());
}

std::int32_t VirusLabFarm::GetUpgradedCount() const {
    const auto& levels = Settings(VirusLab()).FarmLevels;
    // Skill levels are counted over the farm's whole life, so the requirement of the level before
    // is taken off to get progress within the current one. With requirements of 4 and 10 and seven
    // skill levels, this gives 3 where GetMaxCount gives 6.
    return IncomeLevel() + CapacityLevel() - VirusLabConfig::GetRequiredUpgrades(levels, Level() - 1);
}

std::int32_t VirusLabFarm::GetMaxCount() const {
    const auto& levels = Settings(VirusLab()).FarmLevels;
    return VirusLabConfig::GetRequiredUpgrades(levels, Level()) -
           VirusLabConfig::GetRequiredUpgrades(levels, Level() - 1);
}

bool VirusLabFarm::CanUpgradeIncome() const {
    return !IsIncomeMax() && VirusLab().Cash() >= IncomeUpgradePrice();
}

bool VirusLabFarm::CanUpgradeCapacity() const {
    return !IsCapacityMax() && VirusLab().Cash() >= CapacityUpgradePrice();
}

bool VirusLabFarm::CanUpgradeLevel() const {
    return !IsAtMaxLevel() && GetUpgradedCount() >= GetMaxCount() && VirusLab().Coins() >= LevelUpgradePrice();
}

std::int32_t VirusLabFarm::GetSecondsToFull() const {
    const float income = Income();
    const float missing = static_cast<float>(Capacity()) - GetAccumulated();
    if (income <= 0.0f || missing <= 0.0f) {
        return 0;
    }
    // Rounded up to a whole second: 5 missing at 7 a minute is 42.9 seconds, so 43.
    return static_cast<std::int32_t>(std::ceil(missing * 60.0f / income));
}

std::int32_t VirusLabFarm::FillPrice() const {
    // Started minutes are charged in full: 61 seconds cost two minutes.
    const std::int32_t minutes = (GetSecondsToFull() + 59) / 60;
    return Settings(VirusLab()).FillPriceGemsPerMinute * minutes;
}

bool VirusLabFarm::CanFill() const {
    return IncomeLevel() >= 1 && GetSecondsToFull() > Settings(VirusLab()).HideFillSeconds;
}

// Moves the timestamp along with the bank, so the same seconds are not counted twice. Call it
// before a level changes, or the time already passed would be paid at the new rate.
void VirusLabFarm::Settle() {
    VirusLab().SaveFarmAccrual(Id(), GetAccumulated(), static_cast<std::int32_t>(Now()));
}

void VirusLabFarm::RefreshFullTime() {
    // Zero is saved when there is no income, as the farm will never fill by itself.
    const std::int64_t fullTime = Income() > 0.0f ? Now() + GetSecondsToFull() : 0;
    VirusLab().SaveFarmFullTime(Id(), static_cast<std::int32_t>(fullTime));
}

std::int32_t VirusLabFarm::Collect() {
    if (!IsFull()) {
        return 0;
    }
    Settle();
    VirusLabComponent& lab = VirusLab();
    const float banked = lab.GetFarmAccumulated(Id());
    const auto amount = static_cast<std::int32_t>(std::floor(banked));
    if (amount < 1) {
        return 0;
    }
    // The bank has to be emptied before the refresh, which would otherwise still find the farm
    // full and save the present moment.
    lab.SaveFarmAccrual(Id(), banked - static_cast<float>(amount), static_cast<std::int32_t>(Now()));
    RefreshFullTime();
    lab.AddCash(amount);
    return amount;
}

bool VirusLabFarm::Fill() {
    if (!CanFill()) {
        return false;
    }
    // The price is read while cash is still missing; after the fill it would be zero. A failed
    // payment leaves the bank untouched.
    if (!Profile()->Resources().SubstractGems(FillPrice(), "VirusLabFarm")) {
        return false;
    }
    VirusLab().SaveFarmAccrual(Id(), static_cast<float>(Capacity()), static_cast<std::int32_t>(Now()));
    RefreshFullTime();
    return true;
}

void VirusLabFarm::UpgradeIncome() {
    if (!CanUpgradeIncome()) {
        return;
    }
    Settle();
    VirusLabComponent& lab = VirusLab();
    // Pay before raising the level: the price is for the level after the current one, so the
    // reverse order would charge one step too far.
    lab.SpendCash(IncomeUpgradePrice());
    lab.UpgradeFarmIncomeLevel(Id());
    RefreshFullTime();
}

void VirusLabFarm::UpgradeCapacity() {
    if (!CanUpgradeCapacity()) {
        return;
    }
    Settle();
    VirusLabComponent& lab = VirusLab();
    lab.SpendCash(CapacityUpgradePrice());
    lab.UpgradeFarmCapacityLevel(Id());
    RefreshFullTime();
}

void VirusLabFarm::UpgradeLevel() {
    if (!CanUpgradeLevel()) {
        return;
    }
    // The farm level multiplies both income and capacity, so the accrual is banked here too before
    // the rate moves.
    Settle();
    VirusLabComponent& lab = VirusLab();
    lab.SpendCoins(LevelUpgradePrice());
    lab.UpgradeFarmLevel(Id());
    RefreshFullTime();
}

}
