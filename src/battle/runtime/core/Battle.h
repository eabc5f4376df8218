#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/core/BattlePerfomanceStats.h"
#include "core/containers/Container.h"
#include "core/containers/LazySequence.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "presentation/lists/ListIndexed.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AffectArea;
class ArcherBattleLevelUps;
class Arena;
class ArenaConfig;
class BattleCamera;
class BattleConfig;
class BattleRollbackChainLevelUps;
class Drop;
class DropItemConfig;
class Hero;
class IBattleModule;
class IBattleTarget;
class IGetUltimateDrop;
class IProjectileWeapon;
class IRandom;
class IUnitDeath;
class Landscape;
class LowHpService;
class PassableWall;
class Projectile;
class SceneObjectPool;
class SpawnConfig;
class SpawnContext;
class SpawnMarkHandler;
class Unit;
class UnitConfig;
class UnitDeathFactory;
struct Damage;

/// The one live battle: it owns all that takes part, steps it, and decides the result. As a Container it also holds
/// the battle's named variables. It knows nothing of the scene or the launcher that drives it.
class Battle final : public Container {
public:
    /// A drop that scripts have replaced for this battle.
    struct ReplaceDropInfo {
        Ref<DropItemConfig> Drop;
        Ref<DropItemConfig> Replace;
        float Chance = 0.0f;  ///< Percent.
    };

    static inline Ref<Battle> Active;
    /// Set once at start-up; it outlives battles.
    static inline Ref<BattleConfig> Config;
    /// The battle is being left: nothing may step it, and delayed callbacks are dropped.
    static inline bool Dirty = false;

    Handle<game::BattleCamera> BattleCamera;  ///< May be none.
    BattlePerfomanceStats PerfomanceStats;
    Ref<BattleRollbackChainLevelUps> RollbackChainLevelUps;
    Ref<ArcherBattleLevelUps> ArcherLevelUps;
    std::vector<Ref<IBattleTarget>> Targets;
    Ref<SceneObjectPool> Pool;
    float Time = 0.0f;  ///< Seconds, advanced by the physics half.
    int Tick = 0;
    Ref<IRandom> Random;  ///< For the rolls of combat and drops.
    Ref<game::UnitDeathFactory> UnitDeathFactory;
    Ref<game::LowHpService> LowHpService;
    Ref<game::Hero> Hero;                 ///< The player's.
    std::vector<Ref<game::Hero>> Heroes;  ///< With the bots, dead or alive.
    OrderedMap<Handle<game::Hero>, std::string> HeroNames;
    std::vector<Ref<Unit>> Units;   ///< All that live, heroes included. Walk a copy if units may come or go.
    std::vector<Ref<Unit>> Allies;  ///< Without the heroes.
    std::vector<Ref<Unit>> Enemies;
    std::vector<Ref<IUnitDeath>> DeadUnits;        ///< Deaths that are still playing.
    std::set<std::string, std::less<>> SkipDrops;  ///< Names of the items that must not drop.
    OrderedMap<Ref<DropItemConfig>, ReplaceDropInfo> ReplaceDrops;
    std::vector<Handle<Drop>> Drops;
    std::vector<Ref<SpawnMarkHandler>> SpawnMarks;
    std::vector<Ref<IBattleModule>> Modules;
    float GoalPathProgress = 0.0f;       ///< Of a follow-the-path goal, from 0 to 1.
    float UltimateChance = 1.0f;         ///< The probability that a piece of the ultimate is left out of a throw.
    Ref<IGetUltimateDrop> UltimateDrop;  ///< May be none.
    bool SkipWeaponWallCheck = false;
    Ref<game::Arena> Arena;  ///< The current one; none before Start.
    std::vector<Ref<game::Arena>> Arenas;
    std::vector<Ref<AffectArea>> AffectAreas;
    std::vector<Handle<PassableWall>> PassableWalls;
    ListIndexed<IBattleBehaviourWithUpdate> Behaviours{1};
    bool WaveCompleted = false;  ///< From the end of a wave to the start of the next. Nothing spawns meanwhile.
    std::vector<Ref<UnitConfig>> UnitConfigs;  ///< Those that hold pools for this battle.
    Ref<IUnitDeath> LastBossDeath;
    Handle<Transform> BattleSpawnedRoot;  ///< The parent of all that the battle instantiates.

    Event<> OnArenaCreated;
    Event<> OnHeroCreated;
    Event<> OnBeforeArenaWaveStartedEvent;  ///< Once, right before the first wave.
    Event<> OnWaveStartedEvent;
    Event<> OnWaveCompletedEvent;
    Event<> OnBattleCompleted;  ///< Once for each result; a revive allows another.
    Event<Unit&> OnUnitCreated;
    Event<Unit&> OnUnitDeath;    ///< Not for heroes. Before the death begins to play.
    Event<Unit&> OnUnitDestroy;  ///< Before the unit goes back to its pool.
    Event<Drop&> OnDropCreated;
    Event<Drop&> OnDropDestroyed;  ///< Before the drop goes back to the pool.
    Event<Drop&> OnDropLanded;
    Event<PassableWall&> OnPassableWallRegistered;
    Event<PassableWall&> OnPassableWallUnregistered;
    Event<game::Hero&> OnUltimateActivated;
    Event<Vector2> OnExplosion;
    Event<IProjectileWeapon*, Unit&> OnProjectileHit;  ///< The weapon may be none.
    Event<const Damage&, Unit&> OnCrit;
    std::vector<std::function<bool(Unit&)>> OnCheckInstantKill;

    /// Makes the active battle, with a fresh routine runner.
    static Ref<Battle> Create();
    static void SetConfig(Ref<BattleConfig> config);
    /// Stops every battle routine and sets Dirty. The usual first step of leaving.
    static void Exit();
    static void Dispose();
    /// The hero, its body and the landscapes survive for the next battle of the scene, and are now the caller's.
    static void DisposeWithKeepHero(game::Hero& hero);

    /// Under the active battle's spawned root, or a root of the scene when there is no battle.
    static Handle<SceneObject> NewSceneObject(std::string name);

    template <class T>
    static Handle<T> Instantiate(const Handle<T>& original) {
        return engine::Instantiate(original, SpawnParent());
    }

    template <class T>
    static Handle<T> Instantiate(const Handle<T>& original, Vector2 position, Quaternion rotation = {}) {
        return engine::Instantiate(original, Vector3{position.X, position.Y, 0.0f}, rotation, SpawnParent());
    }

    /// For Create alone.
    explicit Battle(Handle<Transform> spawnedRoot);

    /// None without an arena.
    BattleType Type() const;
    bool IsRealBattle() const;
    bool IsArenaCreated() const { return static_cast<bool>(Arena); }

    /// A fake start only makes a bare arena and a bare hero. False when the battle is left without an arena, so
    /// that steps do nothing: none was given, or a landscape, spawn or background is missing, which is logged.
    bool Start(const Ref<ArenaConfig>& config, Handle<game::BattleCamera> camera, bool startWave = true,
               bool fake = false);
    /// On a hero and a landscape that exist already. It starts no wave.
    void StartWithEnvironment(const Ref<ArenaConfig>& config, Handle<game::BattleCamera> camera, game::Hero& hero,
                              Landscape& landscape, const Ref<SpawnConfig>& spawnConfig);

    /// One step of that many seconds: the logic half, then the physics half.
    void Update(float time);
    void UpdateLogic(float time);
    void UpdatePhysics(float time);

    /// Replaces the player's hero.
    void CreateHero(Vector2 position);
    void RecreateHeroForMainMenu(Landscape& landscape);
    void LockHeroWhileWaveNotStarted();
    void UnlockHeroOnWaveStarted();
    void ApplyHeroInitActions();
    void UltimateWasActivated(bool collectable, game::Hero& hero);

    Ref<Unit> CreateUnit(UnitConfig& config, Vector2 position, const Ref<SpawnContext>& context = {});
    /// Takes the unit out without a death. Does nothing for one that has already left Units.
    void DestroyUnit(Unit& unit);
    void FreezeUnit(Unit& unit);
    void UnfreezeUnit(Unit& unit);

    Handle<Drop> CreateDrop(DropItemConfig& item, Vector2 position);
    /// Adopts a drop that was placed in a level.
    void RegisterAllocatedDrop(DropItemConfig& item, Drop& drop);
    void DestroyDrop(Drop& drop);
    void HandleDropDestroyed(Drop& drop);
    void HandleDropLanded(Drop& drop);

    /// Without a template the mark is invisible.
    Ref<SpawnMarkHandler> CreateSpawnMark(Handle<Transform> markTemplate);
    void CancelAllSpawnMarks();

    void Register(AffectArea& area);
    /// All of them without a condition.
    LazySequence<Ref<AffectArea>> GetAffectAreas(std::function<bool(AffectArea&)> condition = {}) const;

    void Register(PassableWall& wall);
    void Unregister(PassableWall& wall);
    void CheckPassableWalls(Unit& unit);
    void CheckPassableWalls(Projectile& projectile);

    /// Ignores a target that is finished already.
    void AddBattleTarget(const Ref<IBattleTarget>& target);
    /// The first that forces itself on the unit, else the nearest, else none.
    Ref<IBattleTarget> GetValidTarget(Unit& unit) const;

    /// -1 picks one of the others at random. False when there is no such arena.
    bool TeleportToArena(int index);
    void ResetArena();
    /// Completes the current wave, for developers.
    void CheatComplete();

    /// Both do nothing while a result stands.
    void Win();
    void Lose();
    /// False when the hero is not dead.
    bool Revive();

    void SampleProfilerCounters() {}

private:
    class FreezeInfo;

    static Handle<Transform> SpawnParent();
    void TearDown(game::Hero* keptHero);
    void ReleaseHero(game::Hero& hero);
    void ReleasePools();
    void DestroyAffectAreas();

    void BeginStart(const ArenaConfig& config, Handle<game::BattleCamera> camera);
    bool CreateArenas(const Ref<ArenaConfig>& config);
    void StartArenas();
    void CreateHeroes(const ArenaConfig& config);
    void CreateBots(const ArenaConfig& config, const std::vector<Vector2>& points);
    void AdoptHero(game::Hero& hero);
    void SetupCamera();
    void CreateUltimateDrop();
    void StartArena(bool startWave);
    Routine BeforeArena();

    void UpdateAffectAreas(float time);
    void UpdateBehaviours(float time);
    void RemoveDeadUnits();
    /// Takes out the units that count as dead, and brings the placements of the others up to their bodies.
    std::vector<Ref<Unit>> TakeDeadUnits();
    void RemoveCollectedDrops();
    void UpdateSpawnMarks(float time);
    void UpdateDeaths(float time);
    void HandleUnitDeath(Unit& unit);
    void HandleUnitDeathCompleted(IUnitDeath& death);
    void LeaveSide(Unit& unit);

    void SubscribeToArena();
    void UnsubscribeFromArena();
    void HandleWaveStarted();
    void HandleWaveCompleted(bool win);
    Routine LoseWave();
    Routine WinWave();
    Routine CelebrateWave();
    void MoveOnAfterWave();
    void AutoCollectDrops();
    void CleanUpAfterWave();
    void DestroyAfterWave(Unit& unit);
    void DestroyAfterWave(Drop& drop);

    void HandleHeroDeath();
    void InternalCheckLevelFail();

    std::vector<Ref<FreezeInfo>> _freezeInfos;
    Handle<game::Arena> _subscribedArena;  ///< The one whose waves decide the battle.
    Handle<Transform> _invisibleMark;
    uint64_t _deathsSearched = 0;  ///< UnitHealth::Deaths when Units was last searched for the dead.
    size_t _unitsSearched = 0;
};

}
