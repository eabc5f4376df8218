#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/scene/Routine.h"
#include "meta/events/IPowerAssistContext.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Material;
class Transform;
}

namespace game {

class ArenaConfig;
class Drop;
class Hero;
class HeroAnimations;
class IReward;
class Landscape;
class SpawnConfig;
class SplineWayPoints;
class TurrholdArenaRef;
class TurrholdBase;
class TurrholdBuildPointManager;
class TurrholdComponent;
class TurrholdConfig;
class TurrholdEquipBuildPoint;
class TurrholdLauncher;
class TurrholdPhysics;
class TurrholdStage;
class TurrholdTowerBuildPoint;
class TurrholdTowerManager;
class Unit;
class WeaponConfig;
struct ArenaInfo;

/// The one runtime of the tower-defence scene. In peace it walks the hero and runs the build points; a fight is a
/// battle of the battle engine on the same landscape and hero, with the current stage's waves walking the lanes to the
/// bases. It decides win and loss, drops the stage reward, reports the fight to the event and tells the screens.
class TurrholdBattle final : public virtual Object, public IGetCurrentPlayer, public IPowerAssistContext {
public:
    enum class TurrholdState : std::int32_t { Peace = 0, Battle = 1, BattleWin = 2, BattleLose = 3 };

    static inline Ref<TurrholdBattle> Active;

    /// Both off and set by nothing: switches for batching many enemies with one material.
    static inline bool DisableEffectsForBatching = false;
    static inline bool ForceEnemyShader = false;
    static constexpr const char* EnemyShaderName = "Shader Graphs/EnemyShader";
    /// The material of the batched look of enemies, found once among their sprites; none at start.
    static inline Ref<engine::Material> BatchedSpriteMaterial;

    Handle<TurrholdLauncher> Launcher;
    std::vector<Handle<TurrholdBase>> Bases;
    std::vector<Handle<TurrholdTowerBuildPoint>> TowerBuildPoints;
    std::vector<Handle<TurrholdEquipBuildPoint>> EquipBuildPoints;
    TurrholdState State = TurrholdState::Peace;
    /// Once at the end of every fight: victory, and the stage rewards of a win.
    Event<bool, const std::vector<Ref<IReward>>&> OnBattleFinished;
    Handle<TurrholdComponent> Component;  ///< The event of the current profile.
    Ref<TurrholdConfig> Config;
    Ref<game::Hero> PersistentHero;  ///< Owned here between fights, when no battle holds it.
    Handle<game::HeroAnimations> HeroAnimations;
    Handle<Landscape> PersistentLandscape;
    std::vector<Handle<SplineWayPoints>> Splines;
    Ref<TurrholdBuildPointManager> BuildPointManager;
    Ref<TurrholdTowerManager> TowerManager;
    Vector3 LastEnemyDeathPosition;  ///< Of the fight's last enemy death; z is 0. The stage reward drops there.
    bool HasLastEnemyDeathPosition = false;
    RoutineHandle BaseDeathDelay;    ///< The pending end of a fight whose base has fallen; none when none is pending.
    Ref<TurrholdPhysics> THPhysics;  ///< Made at a fight start when configured.
    std::vector<Ref<WeaponConfig>> HeroWeaponClones;  ///< Copies made for the hero's event weapons; dropped here.
    bool LayerCollisionsModified = false;             ///< The enemy layers' contacts are the crowd physics' for now.

    TurrholdBattle();

    // --- The scene ------------------------------------------------------------------------------------------------

    /// Makes Active for the current profile's event; the launcher calls it once the game has loaded.
    static void Create(TurrholdLauncher& launcher);
    /// Prepares the scene of Active: arena, hero, bases, build points, camera; ends in peace.
    static void StartArena();
    /// Leaves the scene: a running fight is dropped without a result, and Active is cleared.
    static void Dispose();
    static void RegisterHeroWeaponClone(Ref<WeaponConfig> weapon);

    void UpdateLogic(float time);
    void UpdatePhysics(float time);
    /// Both halves with the same time; the launcher drives them apart.
    void Update(float time);

    // --- Fights ---------------------------------------------------------------------------------------------------

    bool CanStartBattle() const;
    void StartBattle();
    void EnterPeaceState();
    /// Ends a running fight as a loss, before the screens leave for the main menu.
    void ExitEvent();
    /// Once, by the victory or loss flow after the fight's end; the flag changes nothing.
    void DisposeBattle(bool victory);
    void ApplyTowerUnitsToSRPFast();
    std::vector<Handle<Unit>> ActiveTowerUnits() const;
    bool IsCollectingDrops() const;
    void PullDropsToHero();
    std::vector<Ref<IReward>> GetRoundRewards() const;
    std::int32_t GetGoldEarned() const;

    // --- Lanes and bases ------------------------------------------------------------------------------------------

    /// (lane set, way point) of the middle lane point nearest to the position; (0, 0) without points.
    std::pair<int, int> FindClosestSpline(Vector2 position) const;
    Handle<TurrholdBase> GetClosestAliveBase(Vector2 position) const;

    // --- Stages ---------------------------------------------------------------------------------------------------

    /// None without arenas.
    Ref<TurrholdArenaRef> CurrentArena() const;
    ArenaInfo CreateArenaInfo() const;
    Ref<SpawnConfig> LoadSpawnConfigForCurrentStage() const;
    Ref<ArenaConfig> GetArenaConfig() const;
    std::vector<Ref<IReward>> CollectStageRewards() const;
    static void FillWaveReward(ArenaConfig& config, const Ref<IReward>& visualReward);

    int LevelCount() const override;
    int ExpectedSpentCoinAt(int index) const override;
    int SpentCoins() const override;

    // --- Enemies --------------------------------------------------------------------------------------------------

    void OnUnitCreatedInBattle(Unit& unit);
    void ApplyEnemyModifiers(Unit& enemy);
    void StripEnemyMovement(Unit& enemy);
    bool HasBehaviourTreeOverride(Unit& unit) const;
    static void DisableUnitDecor(Unit& unit);
    static void ForceEnemyShaderOnSprites(Unit& unit);

private:
    int CurrentStageIndex() const;
    void FindSceneParts();
    void InitBuildPoints();
    void SetupCamera();
    /// What the camera follows: the transform of the hero's view.
    static Handle<engine::Transform> ViewTransformOf(const Hero& hero);
    void SetHeroHealthBarVisible(bool visible) const;
    void ResetBases();

    void PrepareFightEnvironment();
    void RecreateHero();
    void RegisterHeroWeaponBehaviours();
    void StartCrowdPhysics();
    void SubscribeFight();
    void UnsubscribeFight();
    void EndBattle(bool loss);
    void StopSpawning();
    void DestroyDrops();
    void SpawnStageRewardDrop();

    void EndHeroAttacks();
    void RestoreHero();

    void OnAnyUnitDeath(Unit& unit);
    void MoveDropToBackLayer(Drop& drop);
    void OnBaseDestroyed(TurrholdBase& base);
    void ReactToBaseDeath();
    void OnBattleCompleted();

    void UpdateInPeaceLogic(float time);
    void UpdateInPeacePhysics(float time);
    void ApplyLayerCollisions();
    void RestoreLayerCollisions();
    void DestroyHeroWeaponClones();

    std::vector<bool> _savedLayerCollisions;  ///< Whether each pair of the mode touched before it took them over.
};

}
