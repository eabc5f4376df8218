#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/units/UnitConfigRef.h"
#include "battle/units/unit/BlinkSettings.h"
#include "core/components/camera/CameraShaker.h"
#include "core/math/MinMax.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/Layers.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Material;
class SceneObject;
class Sprite;
class Transform;
}

namespace game {

class AllArenaFeaturesConfig;
class ArenaBackgroundShapeReplaceConfig;
class Battle;
class BattleHeroConfig;
class BattlePauseUI;
class BattleStartTimerCountdownUI;
class BattleUnpauseTimerCountdownUI;
class DropItemConfig;
class EnemyPowerConfig;
class IBattleModuleCreator;
class IDroppedReward;
class IUnitDrop;
class MarkOnScreenBorderUI;
class ReturnToSceneObjectPoolWithDelay;
class RollbackLevelUpsConfig;
class SceneObjectPool;
class SpeechUI;
class UltimateBonus;
class UltimateDropItemConfig;
class UltimatesConfig;
class UnitHealthChangeFx;
class UnitRigidbody;
class UnitRigitbodyPreview;
class UnitTextBubbleUI;

namespace RendererExtensions {
class EnvironmentPreset;
}

namespace UnitActions {
class List;
}

/// The settings that all battles share, found as Battle::Config. Only the hero, the unit body, the enemy power and
/// the ultimates must be given: a template that is left out is simply not shown.
class BattleConfig final : public Asset {
public:
    using IMetaHandler = game::IMetaHandler;

    /// A number that scripts can read and change. Each battle gets it under its name and under "Base_" + its name.
    struct Variable {
        std::string Name;
        float Value = 0.0f;
    };

    struct DropConfig {
        UnitConfigRef DropUnit;  ///< The safes and looters, which spawn processes treat apart.
        UnitConfigRef DropUnitDiamond;
        UnitConfigRef LooterUnit;
        UnitConfigRef LooterUnitDiamond;
        Ref<Sprite> GoldCollectedConidtionIcon;
        Ref<DropItemConfig> Gold;
        Ref<DropItemConfig> Gems;
        Ref<DropItemConfig> Reward;
        Ref<DropItemConfig> UltimateBonus;
        Ref<UltimateDropItemConfig> UltimateBonusColletable;
        Ref<IUnitDrop> BossDrop;
        float DropStartSpeed = 0.0f;  ///< Of the flight to the hero.
        float DropAceleration = 0.0f;
        float CoinDropDistance = 0.0f;
        float PauseBetweenDrop = 0.0f;         ///< Seconds between the drops of one throw.
        float UnitDropMaxCountPercent = 0.0f;  ///< The meta rewards fall on this first share of the regular enemies.

        /// Each gives a run-time copy of an item, and the list of its add actions for the caller to extend.
        Ref<DropItemConfig> InstantiateObjectWithList(const DropItemConfig& original,
                                                      Ref<UnitActions::List>& actions) const;
        Ref<DropItemConfig> InstantiateRewardObject(const IDroppedReward& reward,
                                                    Ref<UnitActions::List>& actions) const;
        Ref<DropItemConfig> InstantiateUltimateBonusObject(game::UltimateBonus& bonus, bool collectable,
                                                           Ref<UnitActions::List>& actions) const;
    };

    /// Physics layers, by number.
    struct LayersConfig {
        int Hero = 0;
        int Ally = 0;
        int Enemy = 0;
        int EnemyNoCollision = 0;
        int HeroTrigger = 0;             ///< Senses heroes.
        int EnemyTrigger = 0;            ///< Senses enemies.
        int HeroTriggerPlusDefault = 0;  ///< The same two, sensing obstacles too.
        int EnemyTriggerPlusDefault = 0;
        int CollisionWithDefault = 0;
        int Environment = 0;
        std::string NotObstacleTag;  ///< Marks the environment that does not block spawning.
        LayerMask PlayerMask;

        LayerMask HeroMask() const { return LayerMask::Only(Hero); }
        /// The current arena's, or else the two enemy layers.
        LayerMask EnemyMask() const;
    };

    /// The constants of combat.
    struct BattleStats {
        float DefenceCoefficient = 0.0f;
        float DefenceDamageRemoveCap = 0.0f;
        float KnockbackTime = 0.0f;  ///< Seconds. At 0 a push would never end.
    };

    /// Times are seconds; curves run over a progress from 0 to 1.
    struct EffectsConfig {
        game::BlinkSettings BlinkSettings;
        game::BlinkSettings HeroBlinkSettings;
        Handle<SceneObject> WaveCompleteFx;      ///< The popup after the last wave.
        float WaveCompleteCollectTime = 2.0f;    ///< Before the drops are collected.
        float WaveCompleteFinalTime = 1.0f;      ///< After that.
        int WaveCompleteDropDestroyFxCount = 0;  ///< Above 0: the drops that are destroyed show their effect.
        MinMax WaveCompleteDropDestroyDelay;
        MinMax WaveCompleteUnitDestroyTime;
        Handle<SceneObject> WaveCompleteUnitDestoryFx;
        float DeathTime = 0.0f;
        float DeathKnockbackSpeedFactor = 0.0f;
        Curve DeathScale;
        Curve DeathDissolve;
        Curve DeathBlink;
        float BossMusicFadeTime = 0.0f;
        float BossCameraOrthoSize = 0.0f;
        Vector3 BossCameraOffset;
        float BossCameraTime = 0.0f;
        float BossDeathTime = 0.0f;
        float BossDissolveTime = 0.0f;
        Curve BossDeathDissolve;
        Curve BossDeathBlink;
        float BossDeathBlinkTime = 0.0f;
        Color BossDeathBlinkColor = {0.0f, 0.0f, 0.0f, 0.0f};
        float HeroDeathTime = 0.0f;  ///< From the hero's death to the loss.
        Handle<ReturnToSceneObjectPoolWithDelay> InstantKill;
        Handle<ReturnToSceneObjectPoolWithDelay> DodgeFx;
        Handle<UnitHealthChangeFx> CriticalDamageFx;
        Handle<UnitHealthChangeFx> DamageFx;
        Handle<UnitHealthChangeFx> HealFx;
        float HealFxInterval = 0.0f;
    };

    struct TestConfig {
        float TimeScale = 0.0f;
    };

    struct OptimizationData {
        int DamageEffectsCount = 0;  ///< How many hits of one step may blink and show a number.
        int UnitsUpdateCount = 0;
        int AreaUpdateCount = 0;
    };

    /// What is made ahead of a battle.
    struct PoolConfig {
        struct Prealocated {
            Handle<Component> Template;
            int Count = 0;
        };

        struct DirectProjectilePool {
            bool Enabled = false;
            std::vector<BattleType> Exclude;
        };

        std::vector<Prealocated> Templates;
        Vector3 OffscreenPosition = {99999.0f, 99999.0f, 0.0f};
        DirectProjectilePool DirectProjectilePools;

        void Fill(SceneObjectPool& pool, Handle<Transform> parent) const;
        bool IsDirectProjectilePoolsEnabledFor(BattleType type) const;
    };

    /// The templates of the HUD.
    struct UIs {
        Handle<SceneObject> BattleCompletedUI;
        Handle<SceneObject> BattleCompletedPVPUI;
        Handle<game::BattlePauseUI> BattlePauseUI;
        Handle<SceneObject> UltimateTutorialUI;
        Handle<BattleUnpauseTimerCountdownUI> BattleUnpauseTimerUI;
        Handle<SceneObject> WaveProgress;
        std::vector<CameraShaker::ShakeParams> CameraShakeConfigs;  ///< By CameraShaker::Force.
        Handle<game::UnitTextBubbleUI> UnitTextBubbleUI;
        Handle<game::SpeechUI> SpeechUI;
        Handle<SceneObject> TutorialArrow;
        Handle<BattleStartTimerCountdownUI> BattleStartTimerUI;
        float PvpStartCountdownSeconds = 1.0f;  ///< Negative: no countdown.
        float ClanWarStartCountdownSeconds = 1.0f;
    };

    std::string BalanceSheetId;  ///< The spreadsheet that the tables come from.
    Ref<BattleHeroConfig> BattleHero;
    Ref<BattleHeroConfig> ArcherHero;
    Ref<BattleHeroConfig> VirusLabHero;
    std::vector<int> HeroRevivePrice;           ///< By the number of earlier revives.
    Handle<game::UnitRigidbody> UnitRigidbody;  ///< The standard body of a unit.
    Handle<game::UnitRigitbodyPreview> UnitRigitbodyPreview;
    float EnemyAvoidObstacleRadius = 0.0f;
    int ShowMarksWhenEnemyCount = 0;  ///< The last so many enemies of a kill-all wave get a mark at the border.
    Handle<MarkOnScreenBorderUI> EnemyMark;
    Ref<AllArenaFeaturesConfig> AllArenaFeatures;
    Ref<UltimatesConfig> Ultimates;
    Ref<RollbackLevelUpsConfig> RollbackLevelUps;
    Ref<game::EnemyPowerConfig> EnemyPowerConfig;  ///< The selected table; see EnemyPower.
    Ref<game::EnemyPowerConfig> EnemyPowerDefault;
    Ref<game::EnemyPowerConfig> EnemyPowerTest;
    Ref<game::EnemyPowerConfig> EnemyPowerTestA;
    Ref<ArenaBackgroundShapeReplaceConfig> ShapeReplaceConfig;
    float DistanceBetweenArenas = 0.0f;
    std::vector<Variable> Variables;
    DropConfig Drop;
    LayersConfig Layers;
    BattleStats Stats;
    EffectsConfig Effects;
    Ref<RendererExtensions::EnvironmentPreset> DefaultEnvironment;
    Ref<Material> DefaultSpriteMaterial;
    Ref<Material> DefaultMeshMaterial;
    TestConfig Tests;
    OptimizationData Optimizations;
    Ref<IMetaHandler> Meta;  ///< Never none: it starts as a handler with all the defaults.
    PoolConfig Pool;
    UIs UI;
    std::vector<Ref<IBattleModuleCreator>> Modules;

    BattleConfig();

    /// The hero of the active battle's mode.
    const Ref<BattleHeroConfig>& Hero() const;
    /// The selected table, or else the default one.
    const Ref<game::EnemyPowerConfig>& EnemyPower() const;
    /// "A" and "B" select the test tables; anything else, the default.
    void SelectEnemyPower(std::string_view levelsDailyVariant);

    /// Gives a new battle its variables and modules.
    void Init(Battle& battle) const;
    void InitBattleVariables(Battle& battle) const;

    void CheckContent() const;
};

}
