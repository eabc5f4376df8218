/*
 * Works out how strong enemies are at the current moment of a battle, and speeds up those already
 * alive. The damage and speed getters multiply an arena or global scale by a growth factor, which
 * rises in whole steps of battle time and falls back with revives. Instance keeps its own
 * countdown over the same growth data and raises the speed of living enemies step by step. The
 * threshold getters need no battle: they look up PowerThresholds by level and rely on the rising
 * order that CheckContent checks.
 */
#include "battle/runtime/spawning/EnemyPowerConfig.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace game {

namespace {

/// Whether the active battle is of a mode in which time changes nothing.
bool IsExemptFromGrowth() {
    // Without an active battle this is false, so callers may ask at any time.
    return Battle::Active &&
           IsAnyOf(Battle::Active->Type(), {BattleType::Archer, BattleType::Turrhold, BattleType::VirusLab});
}

// Dereferences the battle and its arena unchecked, so call it only after CanApplyScale has
// returned true.
const ArenaConfig::ScaleConfig& ArenaScale() {
    return Battle::Active->Arena->Config->Scale;
}

// Works on the ratio of current to base speed, so a unit slowed or hastened by other means starts
// from where it stands. Unless bosses take part, a unit whose config is not an EnemyConfig is
// spared as they are. The base speed must be above 0 because it is the divisor.
void SpeedUp(Unit& unit, const EnemyChangePowerData& growth) {
    const Handle<EnemyConfig> enemy = Cast<EnemyConfig>(unit.Config);
    const bool isSpared = !growth.ChangeApplyToBoss && (!enemy || enemy->Type == EnemyClass::Boss);
    IUnitMove& move = *unit.Move;
    if (isSpared || move.SpeedBase() <= 0.0f) {
        return;
    }
    // The cap is tested before the step is added, so the last step may pass it: with a cap of 1.5
    // and steps of 0.2, a ratio of 1.4 becomes 1.6 and then stays.
    if (const float ratio = move.Speed() / move.SpeedBase(); ratio < growth.ChangeSpeedMax) {
        move.SetSpeed((ratio + growth.ChangeSpeed) * move.SpeedBase());
    }
}

}

DESCRIBE(EnemyChangePowerData) {
    FIELD(StartTime);
    FIELD(StepTime);
    FIELD(DropEndTime);
    FIELD(ChangeSpeed);
    FIELD(ChangeDamage);
    FIELD(ChangeSpeedMax);
    FIELD(ChangeDamageMax);
    FIELD(ChangeApplyToBoss);
}

DESCRIBE(EnemyPowerConfig::SpawnIntervalScaleConfig) {
    FIELD(Min);
    FIELD(Max);
    FIELD(MinLevels);
    FIELD(MaxLevels);
}

DESCRIBE(EnemyPowerConfig::LevelOffsetsConfig) {
    FIELD(Level);
    FIELD(Hard);
    FIELD(ExtremelyHard);
    FIELD(Boss);
}

DESCRIBE(EnemyPowerConfig::EnemyPowerThreshold) {
    FIELD(Level);
    FIELD(PowerCoeff);
    FIELD(ScalePerLevel);
}

DESCRIBE(EnemyPowerConfig::Module, IBattleModuleCreator) {}

DESCRIBE(EnemyPowerConfig, Asset) {
    FIELD(PreviousEnemyPowerConfig).Optional();
    FIELD(SpawnIntervalScale);
    FIELD(LevelsForAutoAdjustBetweenVersions);
    FIELD(DefenceMultiply);
    FIELD(BalanceCoeff);
    FIELD(FirstLevelPower);
    FIELD(PowerUIStep);
    FIELD(HardPowerUIStep);
    FIELD(ExtremelyHardPowerUIStep);
    FIELD(BossPowerUIStep);
    FIELD(ScaleMultPerLevel);
    FIELD(MaxScaleMult);
    FIELD(EasierTrashold);
    FIELD(EasierMultPerLevel);
    FIELD(MaxEasierMult);
    FIELD(CritMult);
    FIELD(PetMult);
    FIELD(LevelOffsets);
    FIELD(GlobalAmountScale);
    FIELD(ResurectionTimeRollback);
    FIELD(ChangeEnemyPower);
    FIELD(GlobalHPScale);
    FIELD(GlobalSpeedScale);
    FIELD(KnockbackNeutralMultiplayer);
    FIELD(KnockbackBasicMultiplayer);
    FIELD(KnockbackEliteMultiplayer);
    FIELD(KnockbackBossMultiplayer);
    FIELD(MaxLevelDiffForPowerCalculation);
    FIELD(PowerThresholds);
    FIELD(DisableSync);
}

void EnemyPowerConfig::Instance::Update(float time) {
    const EnemyChangePowerData& growth = EnemyChangePower();
    // The first update loads the countdown with StartTime; later ones skip this.
    if (!std::exchange(Initialized, true)) {
        Time = growth.StartTime;
    }
    Time -= time;
    if (Time > 0.0f) {
        return;
    }
    // Adding the step instead of assigning it carries the overshoot over: at -0.02 with a StepTime
    // of 10, the next wait is 9.98 seconds. One call makes one step at most. The countdown also
    // goes on while the scale cannot apply, and such steps are lost.
    Time += growth.StepTime;
    if (Config->CanApplyScale() && !IsExemptFromGrowth()) {
        for (const Ref<Unit>& enemy : Battle::Active->Enemies) {
            SpeedUp(*enemy, growth);
        }
    }
}

Ref<IBattleModule> EnemyPowerConfig::Module::Create() {
    return New<Instance>(Battle::Config->EnemyPower());
}

bool EnemyPowerConfig::CanApplyScale() const {
    return Battle::Active && Battle::Active->Arena && Battle::Active->Type() != BattleType::BattleInMainMenu;
}

// Needs an active battle. With 300 seconds played, 2 revives and a rollback of 30, it gives 240.
// It may drop below zero early on, which GrowthSteps treats as growth not yet begun.
float EnemyPowerConfig::BattleTime() const {
    const Battle& battle = *Battle::Active;
    const int resurrections = battle.Hero ? battle.Hero->BattleStats->Resurrections : 0;
    return battle.Time - ResurectionTimeRollback * static_cast<float>(resurrections);
}

float EnemyPowerConfig::GetHPScale(bool boss) const {
    return CanApplyScale() ? ArenaScale().GetHp(boss) : 1.0f;
}

float EnemyPowerConfig::GetDamageScale(bool boss) const {
    // This check must come first, since ArenaScale and GrowthSteps both dereference the active
    // battle.
    if (!CanApplyScale()) {
        return 1.0f;
    }
    const float scale = ArenaScale().GetDamage(boss);
    const std::optional<float> steps = GrowthSteps();
    if (boss || !steps) {
        return scale;
    }
    // The cap bounds the whole factor, the 1 included: with 0.1 per step, 5 steps and a cap of
    // 1.4, the factor is 1.4 and not 1.5, so an arena scale of 2 gives 2.8.
    return scale * std::min(ChangeEnemyPower.ChangeDamageMax, ChangeEnemyPower.ChangeDamage * *steps + 1.0f);
}

float EnemyPowerConfig::GetSpeedScale(bool boss) const {
    if (!CanApplyScale()) {
        return 1.0f;
    }
    const std::optional<float> steps = GrowthSteps();
    if (!steps || (boss && !ChangeEnemyPower.ChangeApplyToBoss)) {
        return GlobalSpeedScale;
    }
    // The cap bounds only the added part, before the 1: with 0.05 per step, 4 steps, a cap of 0.5
    // and a global scale of 1.2, the result is 1.2 * 1.2 = 1.44.
    return (std::min(ChangeEnemyPower.ChangeSpeedMax, ChangeEnemyPower.ChangeSpeed * *steps) + 1.0f) * GlobalSpeedScale;
}

float EnemyPowerConfig::GetKnockbackMultiplayer(const EnemyConfig& enemy) const {
    switch (enemy.Type) {
    case EnemyClass::Neutral:
        return KnockbackNeutralMultiplayer;
    case EnemyClass::Basic:
        return KnockbackBasicMultiplayer;
    case EnemyClass::Elite:
        return KnockbackEliteMultiplayer;
    case EnemyClass::Boss:
        return KnockbackBossMultiplayer;
    default:
        return 1.0f;
    }
}

bool EnemyPowerConfig::IsDropEndAtTime(float time) const {
    // Compares the time as the caller passes it; no revive rollback is applied here.
    return !IsExemptFromGrowth() && time >= ChangeEnemyPower.DropEndTime;
}

// Each pair covers its lower level but not its upper one. With thresholds at 1, 10 and 20, level
// 10 gives {1, 2}. A level that lies in no pair, such as 25, gets the last pair. With fewer than
// two thresholds the first index is negative, and at() in GetPowerCoeff throws.
std::pair<int, int> EnemyPowerConfig::GetThresholdIndexes(int level) const {
    const int last = static_cast<int>(PowerThresholds.size()) - 1;
    for (int index = 0; index < last; ++index) {
        if (PowerThresholds[index].Level <= level && level < PowerThresholds[index + 1].Level) {
            return {index, index + 1};
        }
    }
    return {last - 1, last};
}

float EnemyPowerConfig::GetPowerCoeff(int level) const {
    const auto [lowIndex, highIndex] = GetThresholdIndexes(level);
    const EnemyPowerThreshold& low = PowerThresholds.at(lowIndex);
    const EnemyPowerThreshold& high = PowerThresholds.at(highIndex);
    // Both sides are cast before dividing, or integer division would drop the fraction. Between
    // level 10 with 2.0 and level 20 with 4.0, level 15 gives 3.0; level 25 has a fraction of 1.5
    // and extrapolates to 5.0.
    const float fraction = static_cast<float>(level - low.Level) / static_cast<float>(high.Level - low.Level);
    return low.PowerCoeff + fraction * (high.PowerCoeff - low.PowerCoeff);
}

// Takes the value of the last threshold at or below the level, without interpolating. A level
// below the first threshold uses the first; an empty table makes at() throw.
float EnemyPowerConfig::GetScaleChangeFromLevel(int level) const {
    size_t index = 0;
    while (index < PowerThresholds.size() && PowerThresholds[index].Level <= level) {
        ++index;
    }
    return PowerThresholds.at(index > 0 ? index - 1 : 0).ScalePerLevel;
}

// Sums the change of each level from the lower one up to, but not including, the higher one, so
// swapping the arguments only flips the sign and equal levels give 0. With 0.1 from level 1 and
// 0.2 from level 10, going from 8 to 12 gives 0.6.
float EnemyPowerConfig::GetScaleChangeFromLevel(int level, int toLevel) const {
    float sum = 0.0f;
    for (int step = std::min(level, toLevel); step < std::max(level, toLevel); ++step) {
        sum += GetScaleChangeFromLevel(step);
    }
    return level > toLevel ? -sum : sum;
}

void EnemyPowerConfig::SyncWithGoogleSheets() {
    if (!DisableSync) {
        SpreadsheetConfigAsset::SyncWithGoogleSheets();
    }
}

void EnemyPowerConfig::CheckContent() const {
    // StepTime divides the elapsed time in GrowthSteps and refills the countdown in Update.
    if (ChangeEnemyPower.StepTime <= 0.0f) {
        Throw("ChangeEnemyPower.StepTime must be above 0");
    }
    if (ChangeEnemyPower.ChangeDamageMax <= 0.0f) {
        Throw("ChangeEnemyPower.ChangeDamageMax caps the whole damage factor, so it must be above 0");
    }
    if (GlobalSpeedScale <= 0.0f) {
        Throw("GlobalSpeedScale must be above 0, or no enemy moves");
    }
    CheckPowerThresholds();
}

/// The power coefficient is interpolated between two thresholds, so a table needs two, at rising levels. A table
/// without any serves battles outside the campaign.
void EnemyPowerConfig::CheckPowerThresholds() const {
    if (PowerThresholds.empty()) {
        return;
    }
    if (PowerThresholds.size() < 2) {
        Throw("PowerThresholds needs at least two thresholds");
    }
    for (size_t index = 1; index < PowerThresholds.size(); ++index) {
        // Equal levels are refused too, because GetPowerCoeff divides by the difference.
        if (PowerThresholds[index].Level <= PowerThresholds[index - 1].Level) {
            Throw(Format("PowerThresholds[{0}] must stand at a higher Level than the one before", index));
        }
    }
    // Reached only with a filled table, so one without thresholds skips the balance checks as
    // well.
    CheckArenaBalance();
}

/// The campaign and the modes divide their enemy power by BalanceCoeff, and spread the eased spawn intervals over the
/// levels from MinLevels to MaxLevels: a zero divisor there gives enemies without health, or a spawn interval of zero
/// that lets every enemy of a level come at once. A range that runs downwards is a table's own choice: its intervals
/// shorten as the hero pulls ahead.
void EnemyPowerConfig::CheckArenaBalance() const {
    if (BalanceCoeff <= 0.0f) {
        Throw("BalanceCoeff divides the enemy power of every arena, so it must be above 0");
    }
    if (SpawnIntervalScale.MaxLevels == SpawnIntervalScale.MinLevels) {
        Throw("SpawnIntervalScale.MaxLevels must differ from MinLevels: the eased intervals spread between them");
    }
    if (SpawnIntervalScale.Min <= 0.0f || SpawnIntervalScale.Max <= 0.0f) {
        Throw("SpawnIntervalScale.Min and Max scale the spawn intervals, so they must be above 0");
    }
}

// Counts completed steps: with StartTime 60 and StepTime 10, a battle time of 85 gives 2. During
// the first step the result is 0, not none.
std::optional<float> EnemyPowerConfig::GrowthSteps() const {
    const float sinceStart = BattleTime() - ChangeEnemyPower.StartTime;
    if (sinceStart <= 0.0f || IsExemptFromGrowth()) {
        return std::nullopt;
    }
    return std::floor(sinceStart / ChangeEnemyPower.StepTime);
}

}
