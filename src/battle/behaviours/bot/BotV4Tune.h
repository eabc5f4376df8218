#pragma once

/// The fixed numbers of the autoplay bot. Distances are in world units, times in seconds, steps in tiles.
namespace game::BotV4Tune {

constexpr float RepickInterval = 0.5f;
constexpr float EngageRange = 6.0f;        ///< The farthest that it stands off from the enemy it seeks.
constexpr float EngageRangeFactor = 0.5f;  ///< That distance, as a share of the weapon's range.
constexpr float CrowdRadius = 4.0f;        ///< The largest radius in which enemies count as near.
constexpr float CrowdRadiusWithoutWeapon = 3.0f;
constexpr float KiteRangeFactor = 0.3f;     ///< That radius, as a share of the weapon's range.
constexpr float AttentionDistance = 19.0f;  ///< How far it looks for loot and for a retreat.
constexpr float AreaAvoidMargin = 1.0f;
constexpr float EscortKeepDistance = 6.0f;
constexpr int DangerWaveSteps = 10;  ///< How far danger spreads.
constexpr int LootSafeSteps = 3;
constexpr int ObjectiveSafeSteps = 2;
constexpr int LethalSteps = 1;          ///< At full health.
constexpr int SurroundedCount = 3;      ///< Enemies near; one fewer at half health or less.
constexpr int SurroundedExitSlack = 1;  ///< An extra lethal step while breaking out.
constexpr int LethalStepsAtLowHp = 3;
constexpr float LowHealthShare = 0.35f;
constexpr float PredictDt = 0.5f;         ///< How far ahead charges and projectiles are followed.
constexpr float ChargeSpeedRatio = 3.0f;  ///< Times the unit's own speed.
constexpr float ChargeTowardHero = 0.5f;  ///< The cosine between a charge and the way to the hero.
constexpr float ReactionLead = 0.35f;
constexpr float ReactionInterval = 0.15f;
constexpr float WoundedHealthShare = 0.5f;
constexpr float StuckDrift = 0.5f;  ///< Moving less than this between two plans is standing still.
constexpr int StuckRepicks = 20;
/// Lengths and speeds up to this count as none.
constexpr float Tiny = 0.00001f;

/// A wounded hero keeps one step more, wherever it keeps any.
constexpr int SafeStepsFor(int margin, bool wounded) {
    return wounded && margin > 0 ? margin + 1 : margin;
}

}
