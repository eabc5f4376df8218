/*
 * Describes the bot's settings to the engine's reflection, enum values and struct fields alike,
 * and looks up the cap of a run by its mode. The lists follow the structs of the header, so a
 * field added there needs its FIELD line here to be described. A module's description names
 * BotModuleConfig as its base and lists only what the module adds.
 */
#include "battle/behaviours/bot/BotV2Settings.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(BotRunType, Main, Frontier, Teleport, MainGen, OrderBoard, Metro);

DESCRIBE_ENUM(DangerColorScale, Linear, Sqrt, Log);

DESCRIBE(BotV2DebugConfig) {
    FIELD(ShowNav);
    FIELD(ShowPhysical);
    FIELD(ShowObstacles);
    FIELD(ShowDanger);
    FIELD(ShowSafety);
    FIELD(DangerScale);
    FIELD(ShowAoe);
    FIELD(ShowZones);
    FIELD(ShowPath);
    FIELD(EditorTimeScale);
    FIELD(Autofit);
    FIELD(UseConstSeed);
}

DESCRIBE(BotDangerSettings) {
    FIELD(PredictDt);
    FIELD(DecayCoef);
    FIELD(DeltaCoef);
    FIELD(ThresholdM);
    FIELD(CostScale);
    FIELD(ProjectileCoef);
    FIELD(AoeCoef);
    FIELD(StaleDecayDanger);
    FIELD(OutsideRegionCoef);
}

DESCRIBE(DefenseModuleConfig) {
    FIELD(Enabled);
    FIELD(CrowdRadius);
    FIELD(CrowdRadiusWithoutWeapon);
    FIELD(FleeLethalCoef);
    FIELD(AreaAvoidMargin);
    FIELD(KiteRangeFactor);
    FIELD(FleePathDamageCoef);
    FIELD(FleePathHpShareCoef);
    FIELD(PathDamageCoef);
    FIELD(AttentionDistance);
    FIELD(ReactionToleranceCoef);
    FIELD(DangerForceInterval);
    FIELD(DangerZoneRadius);
    FIELD(DangerReactorEnabled);
}

DESCRIBE(BotV2BaseSettings) {
    FIELD(RepickInterval);
    FIELD(LogDecisions);
    FIELD(LogRefuse);
    FIELD(LogHits);
}

DESCRIBE(BotModuleConfig) {
    FIELD(Enabled);
}

// The body is empty because the module adds nothing of its own; Enabled comes from the described
// base.
DESCRIBE(HoldInZoneModuleConfig, BotModuleConfig) {}

DESCRIBE(CollectLootModuleConfig, BotModuleConfig) {
    FIELD(DamageThresholdCoef);
}

DESCRIBE(ObjectiveZoneModuleConfig, BotModuleConfig) {
    FIELD(DamageThresholdCoef);
}

DESCRIBE(PointMarkerModuleConfig, BotModuleConfig) {
    FIELD(DamageThresholdCoef);
}

DESCRIBE(EscortModuleConfig, BotModuleConfig) {
    FIELD(KeepDistance);
    FIELD(DamageThresholdCoef);
}

DESCRIBE(SeekModuleConfig, BotModuleConfig) {
    FIELD(EngageRange);
    FIELD(EngageRangeFactor);
    FIELD(DamageThresholdCoef);
}

DESCRIBE(GoToSpawnModuleConfig, BotModuleConfig) {}

DESCRIBE(CollectChestModuleConfig, BotModuleConfig) {}

DESCRIBE(DestructibleModuleConfig, BotModuleConfig) {}

DESCRIBE(ActivateDoorModuleConfig, BotModuleConfig) {}

DESCRIBE(RunHardCapConfig::ModeHardCap) {
    FIELD(Mode);
    FIELD(HardCap);
}

DESCRIBE(RunHardCapConfig) {
    FIELD(Default);
    FIELD(ByMode);
}

// Scans ByMode in list order, so a second entry for the same mode has no effect. With Default 250
// and the entries Metro 100 and Metro 300, Metro gives 100 and Main gives 250. An empty list gives
// Default for every mode.
float RunHardCapConfig::For(BotRunType mode) const {
    for (const ModeHardCap& entry : ByMode) {
        if (entry.Mode == mode) {
            return entry.HardCap;
        }
    }
    return Default;
}

}
