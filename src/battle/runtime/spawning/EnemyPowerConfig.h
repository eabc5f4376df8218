#pragma once

#include "battle/runtime/core/IBattleModule.h"
#include "core/services/SpreadsheetConfigAsset.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

class EnemyConfig;

/// How enemies grow stronger while a battle lasts. Times are seconds of battle time.
struct EnemyChangePowerData {
    float StartTime = 0.0f;
    float StepTime = 0.0f;     ///< Must be above 0.
    float DropEndTime = 0.0f;  ///< Enemies that spawn from then on carry no rewards.
    float ChangeSpeed = 0.0f;  ///< Added to the ratio in each step, as is the next.
    float ChangeDamage = 0.0f;
    float ChangeSpeedMax = 0.0f;
    float ChangeDamageMax = 0.0f;
    bool ChangeApplyToBoss = false;  ///< Bosses speed up too.
};

/// The balance table of enemy strength. The battle asks it for scales; the meta-game sizes its levels by it.
class EnemyPowerConfig final : public SpreadsheetConfigAsset {
public:
    /// For an arena that is made easier.
    struct SpawnIntervalScaleConfig {
        float Min = 0.0f;
        float Max = 0.0f;
        int MinLevels = 0;
        int MaxLevels = 0;
    };

    /// From Level on, the harder kinds of level count as this many levels later.
    struct LevelOffsetsConfig {
        int Level = 0;
        int Hard = 0;
        int ExtremelyHard = 0;
        int Boss = 0;
    };

    struct EnemyPowerThreshold {
        int Level = 0;
        float PowerCoeff = 0.0f;
        float ScalePerLevel = 0.0f;
    };

    /// The battle module that speeds up living enemies, step by step.
    class Instance final : public IBattleModule {
    public:
        bool Initialized = false;
        float Time = 0.0f;  ///< Seconds to the next step.
        Ref<EnemyPowerConfig> Config;

        explicit Instance(Ref<EnemyPowerConfig> config) : Config(std::move(config)) {}

        const EnemyChangePowerData& EnemyChangePower() const { return Config->ChangeEnemyPower; }
        void Update(float time) override;
    };

    /// Gives each battle an Instance of the selected table.
    class Module final : public IBattleModuleCreator {
    public:
        Ref<IBattleModule> Create() override;
    };

    Ref<EnemyPowerConfig> PreviousEnemyPowerConfig;  ///< Optional.
    SpawnIntervalScaleConfig SpawnIntervalScale;
    int LevelsForAutoAdjustBetweenVersions = 0;
    float DefenceMultiply = 0.0f;  ///< Of the hero's defence.
    float BalanceCoeff = 0.0f;
    float FirstLevelPower = 0.0f;
    int PowerUIStep = 0;  ///< Levels added to the power that is shown, here and in the next three.
    int HardPowerUIStep = 0;
    int ExtremelyHardPowerUIStep = 0;
    int BossPowerUIStep = 0;
    float ScaleMultPerLevel = 0.0f;  ///< How much harder an arena gets for each level of power that the hero lacks.
    float MaxScaleMult = 0.0f;
    float EasierTrashold = 0.0f;  ///< Levels of surplus power before an arena gets easier.
    float EasierMultPerLevel = 0.0f;
    float MaxEasierMult = 0.0f;
    float CritMult = 0.0f;
    float PetMult = 0.0f;
    std::vector<LevelOffsetsConfig> LevelOffsets;
    float GlobalAmountScale = 0.0f;
    float ResurectionTimeRollback = 0.0f;  ///< Seconds of growth that each revive takes back.
    EnemyChangePowerData ChangeEnemyPower;
    float GlobalHPScale = 0.0f;
    float GlobalSpeedScale = 0.0f;
    float KnockbackNeutralMultiplayer = 0.0f;
    float KnockbackBasicMultiplayer = 0.0f;
    float KnockbackEliteMultiplayer = 0.0f;
    float KnockbackBossMultiplayer = 0.0f;
    int MaxLevelDiffForPowerCalculation = 0;
    std::vector<EnemyPowerThreshold> PowerThresholds;  ///< By rising level.
    bool DisableSync = false;

    /// Whether a real battle with an arena is active.
    bool CanApplyScale() const;
    float BattleTime() const;
    float GetHPScale(bool boss) const;
    float GetDamageScale(bool boss) const;
    float GetSpeedScale(bool boss) const;
    float GetKnockbackMultiplayer(const EnemyConfig& enemy) const;
    bool IsDropEndAtTime(float time) const;

    std::pair<int, int> GetThresholdIndexes(int level) const;
    float GetPowerCoeff(int level) const;
    float GetScaleChangeFromLevel(int level) const;
    float GetScaleChangeFromLevel(int level, int toLevel) const;

    void SyncWithGoogleSheets() override;
    void CheckContent() const;

private:
    /// The growth steps that have passed; none before the growth begins, or in a mode without it.
    std::optional<float> GrowthSteps() const;
    void CheckPowerThresholds() const;
    void CheckArenaBalance() const;
};

}
