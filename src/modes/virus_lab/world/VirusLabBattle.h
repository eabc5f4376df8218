#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "core/containers/LocksContainer.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "modes/virus_lab/navigation/VirusLabFaceDirection.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusSources.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ArenaConfig;
class Drop;
class Hero;
class IReward;
class IUnitAction;
class IVirusLabAction;
class IVirusLabNavGate;
class IVirusLabTaggedFocusSource;
class Landscape;
class MoveByNavPath;
class Unit;
struct UnitActionContext;
class VirusLabBaseZone;
class VirusLabBattlePass;
class VirusLabCashDropItemConfig;
class VirusLabChest;
class VirusLabCoinsDropItemConfig;
class VirusLabCutscenes;
class VirusLabDoor;
class VirusLabFarm;
class VirusLabFarmPoint;
class VirusLabFlyingSpawn;
class VirusLabFollower;
class VirusLabGeneMarks;
class VirusLabGlobalQuestItems;
class VirusLabHeroPoints;
class VirusLabInteractions;
class VirusLabInventory;
class VirusLabLandscape;
class VirusLabLauncher;
class VirusLabNavMap;
class VirusLabNpcPoint;
class VirusLabQuestItemConfig;
class VirusLabQuestItemPoint;
class VirusLabQuests;
class VirusLabRespawnPoint;
class VirusLabRooms;
class VirusLabSkillConfig;
class VirusLabSpawnPoint;
class VirusLabTagConfig;
class VirusLabWeaponTargets;
class VirusLabFocusTarget;

/// The world controller of the virus-lab scene, one at a time (Active). It runs an ordinary battle on the map's
/// landscape, without a completion screen and without a loss: a hero death reloads the scene. Around that battle it
/// owns the lab's world: the carried inventory, the quest book, the navigation grid and its rooms, gene marks, global
/// quest items, interactions, cutscenes, the hero's weapon targets and the registries of the objects that designers
/// placed under the landscape; and it raises the change events that quests, conditions and screens follow. The world
/// is rebuilt from the event's saved state whenever the scene loads.
class VirusLabBattle final : public virtual Object, public IGetCurrentPlayer {
public:
    static inline Ref<VirusLabBattle> Active;

    /// The least step of the hero that turns HeroDirection.
    static constexpr float HeroDirectionThreshold = 0.01f;

    Handle<VirusLabLauncher> Launcher;
    Ref<game::Hero> Hero;
    Handle<game::Landscape> Landscape;
    Handle<game::VirusLabLandscape> VirusLabLandscape;
    Handle<VirusLabBaseZone> BaseZone;          ///< The first under the landscape; may be none.
    Handle<VirusLabRespawnPoint> RespawnPoint;  ///< The first under the landscape; may be none.
    Handle<VirusLabFlyingSpawn> FlyingSpawn;    ///< The first under the landscape; may be none.
    Ref<VirusLabInventory> Inventory;
    Ref<VirusLabQuests> Quests;
    bool HeroInBase = false;
    Ref<VirusLabFarm> CurrentFarm;  ///< Of the farm point the hero stands on; none elsewhere.
    std::int32_t AggroEnemies = 0;  ///< Enemies aggressive towards the hero now.
    bool HeroReturnedToBase = false;

    Event<VirusLabSpawnPoint&> OnEnemyKilled;
    Event<> OnMarkedPointsChanged;
    Event<> OnGeneMarksChanged;
    Event<> OnQuestItemsChanged;
    Event<> OnCashChanged;
    Event<> OnCoinsChanged;
    Event<> OnFarmChanged;
    Event<> OnShopChanged;
    Event<> OnBattlePassChanged;
    Event<> OnHeroLevelChanged;
    Event<> OnDoorOpened;
    Event<> OnWorldChanged;  ///< Anything that conditions may read has changed.

    Ref<VirusLabNavMap> NavMap;
    Ref<VirusLabRooms> Rooms;
    Ref<VirusLabGeneMarks> GeneMarks;
    Ref<VirusLabGlobalQuestItems> GlobalQuestItems;
    Ref<VirusLabInteractions> Interactions;
    LocksContainer CutsceneLocker;  ///< Who forbids starting a cutscene.
    LocksContainer InputLocker;     ///< Who blocks the player's input.
    Ref<VirusLabWeaponTargets> WeaponTargets;
    Ref<VirusLabCutscenes> Cutscenes;
    float RespawnTimeLeft = 0.0f;  ///< Seconds of the countdown after a death; 0 or less when none runs.
    std::int32_t SpentCoins = 0;   ///< The spent coins that the enemies' power was last worked out for.
    bool InputBlocked = false;     ///< The state of InputLocker last applied.
    Ref<MoveByNavPath> HeroPath;   ///< Walks the hero along a path set on it.
    std::vector<Vector2> SearchedPath;
    std::vector<Vector2> HeroPathPoints;
    std::vector<Handle<IVirusLabNavGate>> NavGates;
    std::vector<Handle<VirusLabFollower>> Followers;  ///< In slot order.
    std::vector<Handle<VirusLabSpawnPoint>> SpawnPointsList;
    std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Handle<VirusLabSpawnPoint>>> SpawnPointsByTag;
    std::unordered_map<Handle<VirusLabSpawnPoint>, std::int32_t> MarkedPoints;
    std::unordered_map<Ref<VirusLabQuestItemConfig>, std::int32_t> MarkedQuestItems;
    std::unordered_map<Handle<Drop>, Handle<VirusLabQuestItemPoint>> PointQuestItemDrops;
    std::unordered_map<Handle<Drop>, Ref<VirusLabComponent::Model::DroppedQuestItem>> SavedQuestItemDrops;
    std::vector<Handle<VirusLabChest>> Chests;
    std::unordered_map<Ref<VirusLabTagConfig>, std::vector<std::int32_t>> ChestIdsByTag;
    std::unordered_set<Ref<VirusLabQuestItemConfig>> ChestKeys;
    std::vector<Handle<VirusLabNpcPoint>> Npcs;
    std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Handle<VirusLabNpcPoint>>> NpcsByTag;
    std::vector<Handle<VirusLabDoor>> Doors;
    std::vector<Handle<VirusLabDoor>> DoorsToOpen;  ///< Waiting for the door cutscene.
    std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Handle<VirusLabDoor>>> DoorsByTag;
    VirusLabFocusSources FocusSources;  ///< The tagged focus sources and the rules that pick among them.
    std::unordered_map<Handle<VirusLabFarmPoint>, Ref<VirusLabFarm>> FarmsByPoint;
    std::vector<Ref<VirusLabFarm>> FarmsList;
    std::unordered_map<Ref<VirusLabTagConfig>, std::vector<Ref<VirusLabFarm>>> FarmsByTag;
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, Ref<VirusLabCashDropItemConfig>>> CashDropConfigs;
    std::vector<std::pair<std::int32_t, Ref<VirusLabCoinsDropItemConfig>>> CoinsDropConfigs;
    std::unordered_map<Ref<VirusLabSkillConfig>, std::int32_t> AppliedSkillLevels;
    Vector2 HeroDirection{0.0f, -1.0f};  ///< Of the hero's last real step.
    Vector2 LastHeroPosition;
    std::string PendingLocationTitle;          ///< Waits for the location title's screen.
    Ref<VirusLabBattlePass> OpenedBattlePass;  ///< What the pass window shows; it keeps only a handle.

    static const std::vector<Handle<VirusLabSpawnPoint>> EmptySpawnPoints;
    static const std::vector<Ref<VirusLabFarm>> EmptyFarms;
    static const std::vector<Handle<VirusLabDoor>> EmptyDoors;
    static const std::vector<Handle<VirusLabNpcPoint>> EmptyNpcs;

    VirusLabBattle();
    ~VirusLabBattle() override;

    /// The current player's event and its configuration.
    static VirusLabComponent& VirusLab();
    static const Ref<VirusLabConfig>& Config();

    // --- Lifecycle (VirusLabBattle.cpp) ---------------------------------------------------------------------------

    /// Makes Active for the scene's launcher.
    static void Create(VirusLabLauncher& launcher);
    /// Builds the world of Active from the saved state.
    static void StartArena();
    void CreateBattle();
    Ref<ArenaConfig> CreateArenaConfig() const;
    void UpdateLogic(float dt);
    void UpdatePhysics(float dt);
    /// The respawn countdown alone; the event does not call it.
    void UpdateRespawn(float dt);
    /// Leaves the scene: rolls back an unfinished cutscene and clears Active. Nothing without Active.
    static void Dispose();
    /// Whether 2D physics lets enemies collide with each other; outlives the scene until disposal sets it back.
    static void SetEnemiesCollision(bool enabled);
    /// Ends the prologue and reloads the scene on the map's main landscape.
    void FinishPrologue();
    /// The content check's hook; the game runs no check of its own.
    void ValidateQuests() {}

    // --- Events (VirusLabBattle.cpp) ------------------------------------------------------------------------------

    void NotifyEnemyKilled(VirusLabSpawnPoint& point);
    void NotifyGeneMarksChanged();
    void NotifyQuestItemsChanged();
    void NotifyCashChanged();
    void NotifyCoinsChanged();
    void NotifyFarmChanged();
    void NotifyShopChanged();
    void NotifyBattlePassChanged();
    void NotifyHeroLevelChanged();
    /// A door has opened: OnDoorOpened, then OnWorldChanged.
    void NotifyDoorOpened();
    /// OnWorldChanged, then the quest book's OnChanged.
    void NotifyWorldChanged();
    void RefreshBattlePassUnlocked();

    // --- Registries and queries (VirusLabBattleRegistries.cpp) ----------------------------------------------------

    const std::vector<Handle<VirusLabNpcPoint>>& GetNpcs(const Ref<VirusLabTagConfig>& tag) const;
    const std::vector<Handle<VirusLabSpawnPoint>>& GetSpawnPoints(const Ref<VirusLabTagConfig>& tag) const;
    const std::vector<Ref<VirusLabFarm>>& GetFarms(const Ref<VirusLabTagConfig>& tag) const;
    const std::vector<Handle<VirusLabDoor>>& GetDoors(const Ref<VirusLabTagConfig>& tag) const;
    const std::vector<Handle<VirusLabSpawnPoint>>& SpawnPoints() const { return SpawnPointsList; }
    const std::vector<Ref<VirusLabFarm>>& Farms() const { return FarmsList; }
    /// None for a point without a farm.
    Ref<VirusLabFarm> GetFarm(const VirusLabFarmPoint& point) const;
    void SetHeroInFarm(const VirusLabFarmPoint& point, bool inside);
    bool AreNpcsMoving(const Ref<VirusLabTagConfig>& tag) const;
    void MoveNpcs(const Ref<VirusLabTagConfig>& tag, Vector2 position, VirusLabFaceDirection facing,
                  Vector2 lookAt) const;
    void FaceNpcs(const Ref<VirusLabTagConfig>& tag, VirusLabFaceDirection facing, Vector2 lookAt) const;
    /// Another character's random-quest giver stands there.
    bool IsSpotTaken(const Object* giver, Vector2 position) const;
    std::int32_t GetChestsWithTag(const Ref<VirusLabTagConfig>& tag) const;
    /// False for a tag without chests.
    bool AreChestsOpened(const Ref<VirusLabTagConfig>& tag) const;
    bool IsChestKey(const Ref<VirusLabQuestItemConfig>& item) const;
    std::int32_t CountChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key, bool onlyAvailable) const;
    std::int32_t GetChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key) const;
    std::int32_t GetAvailableChestsWaitingKey(const Ref<VirusLabQuestItemConfig>& key) const;
    /// Live, active and in a room that can be reached from the base.
    bool IsChestAvailable(const Handle<VirusLabChest>& chest) const;
    /// Counted: two marks need two unmarks.
    void SetPointMarked(const Handle<VirusLabSpawnPoint>& point, bool marked);
    void SetQuestItemMarked(const Ref<VirusLabQuestItemConfig>& item, bool marked);
    bool IsPointMarked(const Handle<VirusLabSpawnPoint>& point) const;
    bool IsQuestItemMarked(const Ref<VirusLabQuestItemConfig>& item) const;
    void RegisterFollower(const Handle<VirusLabFollower>& follower);
    void UnregisterFollower(const Handle<VirusLabFollower>& follower);
    /// The follower's slot; -1 when it follows no one.
    std::int32_t GetFollowerIndex(const Handle<VirusLabFollower>& follower) const;
    void SetEnemyAggro(bool aggro);
    bool HasAggroOnHero() const { return AggroEnemies > 0; }
    bool IsHeroFighting() const;
    bool CanStartCutscene() const;

    // --- Services (VirusLabBattleServices.cpp) --------------------------------------------------------------------

    /// Made once for each amount and weight; none without the configuration's CashItem.
    Ref<VirusLabCashDropItemConfig> GetCashDropConfig(std::int32_t amount, std::int32_t weight);
    /// Made once for each amount; none without the configuration's CoinsItem.
    Ref<VirusLabCoinsDropItemConfig> GetCoinsDropConfig(std::int32_t amount);
    /// Grants a quest's rewards and shows them; game time pauses while their window is open.
    void GiveRewards(const std::vector<Ref<IReward>>& rewards);
    void ShowLocationTitle(const std::string& text);
    /// Hands the pending title out once; false when there was none.
    bool TryTakePendingLocationTitle(std::string& text);
    void OpenCashShop();
    void OpenCoinsShop();
    void OpenBattlePass();
    /// The first live focus source of the tag that stands in the scene.
    bool TryGetSourceTransform(const Ref<VirusLabTagConfig>& tag, Handle<engine::Transform>& transform) const;
    bool TryGetSourcePosition(const Ref<VirusLabTagConfig>& tag, Vector2& position) const;
    void DistributeGlobalQuestItems(bool withChestKeys);
    /// For developers: opens at once every door that can open, until none can.
    void CheatOpenAvailableDoors();
    void CollectDoorsToOpen();
    void RemoveOpenedDoorsToOpen();
    void UpdateDoorsCutscene();

    // --- The hero (world/hero/VirusLabBattleHero.cpp) -------------------------------------------------------------

    void ApplyToHero(game::Hero& hero);
    float GetSkillApplyBonus(const Ref<VirusLabSkillConfig>& skill) const;
    void ApplySkillUpgrade(const Ref<VirusLabSkillConfig>& skill);
    void ApplyAllSkillUpgrades();
    void OnHeroStatChanged(HeroStatType type, float value);
    void RefreshWeaponsRange(game::Hero& hero);
    void PlaceHero();
    void ApplyHeroHealth();
    void HandleHeroDeath();
    void ShowDeathUI();
    void Respawn();
    void Respawn(Callback onSceneLoaded);
    Vector2 RespawnPosition() const;
    Vector2 GetReturnPosition() const;
    void SetHeroInBase(bool inBase);
    void EnterBase();
    void Deposit();
    void UpdateBaseHeal(float dt);
    void ApplyHeroAction(const Ref<IUnitAction>& action);
    Handle<VirusLabHeroPoints> GetHeroPoints() const;
    VirusLabFocusTarget GetHeroFocusTarget() const;
    void AddHeroFocusSource();
    void UpdateHeroDirection();
    void SyncHeroTransform(Vector2 position);
    void SetAttackBlocked(const LocksContainer::Requester& owner, bool blocked);
    void RefreshHeroInvulnerability();
    void ShowHeroLevelUp(std::int32_t levels);

    // --- Input and movement (world/camera/VirusLabBattleInput.cpp) -----------------------------------------------

    void ApplyInputMode();
    void SetInputBlocked(const LocksContainer::Requester& owner, bool blocked);
    void ApplyInputBlocked();
    void MoveHeroTo(Vector2 point);
    void StopHero();
    void FillHeroPath(std::vector<Vector2>& points) const;

    // --- Focus (quests/VirusLabBattleFocus.cpp) -------------------------------------------------------------------

    void InitFocusSources();
    void AddFocusSource(const Handle<IVirusLabTaggedFocusSource>& source);
    bool HasFocusSource(const Ref<VirusLabTagConfig>& tag) const;
    bool TryGetFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const;
    /// Restricted to the character points.
    bool TryGetNpcFocusTarget(const Ref<VirusLabTagConfig>& tag, VirusLabFocusTarget& target) const;
    bool TryGetQuestItemFocus(const Ref<VirusLabQuestItemConfig>& item, VirusLabFocusTarget& target);
    VirusLabFocusRank GetFocusRank(Vector2 position, Vector2 heroPosition, float enemyHealth);

    // --- Quest items (quests/VirusLabBattleQuestItems.cpp; the registrations in VirusLabBattleServices.cpp)
    // --------------------------------------------------------

    bool IsQuestItemUseful(const Ref<VirusLabQuestItemConfig>& item);
    bool IsQuestItemNeededForQuests(const Ref<VirusLabQuestItemConfig>& item);
    bool IsQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item);
    bool IsGlobalQuestItemNeeded(const Ref<VirusLabQuestItemConfig>& item);
    /// Chests waiting for the key in rooms that can be reached, less the keys held.
    std::int32_t GetChestKeyDemand(const Ref<VirusLabQuestItemConfig>& item) const;
    std::int32_t GetGlobalChestKeyDemand(const Ref<VirusLabQuestItemConfig>& key);
    std::int32_t GetQuestItemDemand(const Ref<VirusLabQuestItemConfig>& item);
    /// Drops of the item lying uncollected in the battle.
    std::int32_t GetQuestItemDropCount(const Ref<VirusLabQuestItemConfig>& item) const;
    /// What the spawn points' own stocks of the item hold, carried or ready; only those in reachable rooms when asked.
    std::int32_t GetExpectedQuestItems(const Ref<VirusLabQuestItemConfig>& item, bool onlyAvailable) const;
    void CollectQuestItem(Drop& drop);
    void DestroyQuestItemDrops(const Ref<VirusLabQuestItemConfig>& item);
    /// Hands the hero the quest items left lying at the last exit that are still of use, and forgets the list.
    void CollectDroppedQuestItems();
    /// Remembers a quest-item drop in the saved state until it is picked up.
    void RegisterSavedQuestItemDrop(Drop& drop);
    void RegisterSavedQuestItemDrop(Drop& drop, const Ref<VirusLabQuestItemConfig>& item);
    void InitQuestItems();

private:
    // World creation (VirusLabBattle.cpp and VirusLabBattleRegistries.cpp).
    void SubscribeToComponent();
    void UnsubscribeFromComponent();
    void SubscribeOwnEvents();
    void ClearOwnEvents();
    void FindLandscapeParts();
    void BuildWorld();
    void RegisterNpcs();
    void CreateQuests();
    void InitSpawnPoints();
    void InitFarms();
    void InitDoors();
    void InitNavMap();
    void InitChests();
    void RollRandomQuests();
    void InitNpcs();
    void InitConditionalObjects();
    void ClearRegistries();
    void HandleDropCreated(Drop& drop);
    void UpdateEnemiesPower();
    void TickWorld(float dt);
    void SaveHeroState();
    void UpdateCutscenes(float dt);
    void DestroyRuntimeDrops();
    bool HasRunningBattle() const;
};

}
