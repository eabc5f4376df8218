#pragma once

#include <vector>

// The groups of BotV2Config. The bot reads the two logging switches of BotV2BaseSettings; the rest is only stored.

namespace game {

enum class BotRunType { Main, Frontier, Teleport, MainGen, OrderBoard, Metro };

enum class DangerColorScale { Linear, Sqrt, Log };

/// Overlays and conditions for watching a run.
struct BotV2DebugConfig {
    bool ShowNav = false;
    bool ShowPhysical = false;
    bool ShowObstacles = false;
    bool ShowDanger = false;
    bool ShowSafety = false;
    DangerColorScale DangerScale = DangerColorScale::Linear;
    bool ShowAoe = false;
    bool ShowZones = true;
    bool ShowPath = true;
    float EditorTimeScale = 1.0f;
    float Autofit = 1.0f;
    bool UseConstSeed = true;
};

/// How threats are weighed.
struct BotDangerSettings {
    float PredictDt = 0.4f;
    float DecayCoef = 0.8f;
    float DeltaCoef = 0.005f;
    float ThresholdM = 0.05f;
    float CostScale = 1.0f;
    float ProjectileCoef = 1.0f;
    float AoeCoef = 0.35f;
    float StaleDecayDanger = 0.9f;
    float OutsideRegionCoef = 0.5f;
};

/// When and how to keep away from enemies.
struct DefenseModuleConfig {
    bool Enabled = false;
    float CrowdRadius = 9.0f;
    float CrowdRadiusWithoutWeapon = 3.0f;
    float FleeLethalCoef = 0.5f;
    float AreaAvoidMargin = 1.0f;
    float KiteRangeFactor = 0.9f;
    float FleePathDamageCoef = 0.05f;
    float FleePathHpShareCoef = 0.5f;
    float PathDamageCoef = 0.1f;
    float AttentionDistance = 20.0f;
    float ReactionToleranceCoef = 1.1f;
    float DangerForceInterval = 0.15f;
    int DangerZoneRadius = 3;
    bool DangerReactorEnabled = true;
};

/// The pace of planning, and what is logged.
struct BotV2BaseSettings {
    float RepickInterval = 0.6f;
    bool LogDecisions = false;
    bool LogRefuse = false;  ///< Only together with LogDecisions.
    bool LogHits = true;
};

/// The switch that each of the modules below has.
struct BotModuleConfig {
    bool Enabled = true;
};

struct HoldInZoneModuleConfig : BotModuleConfig {};

struct CollectLootModuleConfig : BotModuleConfig {
    float DamageThresholdCoef = 0.03f;
};

struct ObjectiveZoneModuleConfig : BotModuleConfig {
    float DamageThresholdCoef = 0.1f;
};

struct PointMarkerModuleConfig : BotModuleConfig {
    float DamageThresholdCoef = 0.1f;
};

struct EscortModuleConfig : BotModuleConfig {
    float KeepDistance = 6.0f;
    float DamageThresholdCoef = 0.0f;
};

struct SeekModuleConfig : BotModuleConfig {
    float EngageRange = 10.0f;
    float EngageRangeFactor = 0.85f;
    float DamageThresholdCoef = 0.1f;
};

struct GoToSpawnModuleConfig : BotModuleConfig {};

struct CollectChestModuleConfig : BotModuleConfig {};

struct DestructibleModuleConfig : BotModuleConfig {};

struct ActivateDoorModuleConfig : BotModuleConfig {};

/// The limit of a run, by mode.
struct RunHardCapConfig {
    struct ModeHardCap {
        BotRunType Mode = BotRunType::Main;
        float HardCap = 250.0f;
    };

    float Default = 250.0f;
    std::vector<ModeHardCap> ByMode;

    /// That of the first entry for the mode, else Default.
    float For(BotRunType mode) const;
};

}
