/*
 * Builds a battle from an arena config and brings it up to the first wave. Start checks the
 * content and creates the arenas before the heroes, because the heroes spawn at points of the
 * first landscape. It then sets up the camera and the ultimate drop, and launches a routine that
 * holds back the hero actions and the wave until everything due before play is over.
 * StartWithEnvironment takes a ready hero and landscape instead, and applies the hero actions at
 * once without such a routine.
 */
#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/bot/BotBehaviours.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/components/Navigation.h"
#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaHeroSpawns.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/core/ProfLogBattleRotation.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/SpeechUI.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/LowHpService.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/ProbabilityByRange.h"
#include "core/routines/BattleRoutineHelper.h"
#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

namespace {

constexpr float BotAvoidObstaclesRadius = 0.3f;
/// Real seconds before the start message may be closed.
constexpr float StartMessageReadTime = 1.0f;

Handle<Landscape> LoadLandscape(const ArenaInfo& info) {
    return Templates::Load<Landscape>("Levels/" + info.Landscape);
}

/// Logs each name of the arena that leads to nothing.
bool HasContent(const ArenaInfo& info) {
    // The checks below do not stop at the first gap, so one run logs all the missing names of this
    // arena.
    bool complete = true;
    const auto report = [&complete](std::string_view kind, const std::string& name) {
        Log::Error(Format("The battle cannot start: there is no {0} named \"{1}\"", kind, name));
        complete = false;
    };
    if (!LoadLandscape(info)) {
        report("landscape", info.Landscape);
    }
    if (!info.LoadSpawn()) {
        report("spawn", info.Spawn);
    }
    // An arena may do without a background; only a name that loads nothing is an error.
    if (!info.Background.empty() && !Templates::Load("Backgrounds/" + info.Background)) {
        report("background", info.Background);
    }
    return complete;
}

// Gives at least one point, since the landscape's own position steps in when the component is
// absent or has no spawns. CreateHeroes relies on this when it takes the front.
std::vector<Vector2> HeroSpawnPoints(const Landscape& landscape, int heroCount) {
    std::vector<Vector2> points;
    if (const auto spawns = landscape.GetComponent<ArenaHeroSpawns>()) {
        points = spawns->GetSpawns(heroCount);
    }
    if (points.empty()) {
        points.push_back(landscape.HeroSpawnPosition());
    }
    return points;
}

// Stays empty when the config has no bot behaviours, which is why CreateBots looks at the count
// before it draws a tree.
ProbabilityByRange<Ref<BehaviourTree>> BotTrees(const ArenaConfig& config) {
    ProbabilityByRange<Ref<BehaviourTree>> trees;
    if (config.BotBehaviours) {
        for (const BotBehaviourWithWeight& entry : config.BotBehaviours->Behaviours) {
            trees.Add(entry.BehaviourTree, entry.Weight);
        }
    }
    return trees;
}

void ApplyToHero(const Ref<IUnitAction>& action, Hero& hero) {
    if (action) {
        action->Apply(hero, {hero});
    }
}

/// Whether a bot plays the hero: it reads and closes what the player would tap away.
bool BotPlays(const Ref<Hero>& hero) {
    return hero && hero->GetComponent<IUpdatable>(BotV4Core::ComponentName);
}

/// On the global runner, which goes on while the message holds the game paused: a bot closes the message as soon
/// as a player could.
Routine CloseForBot(Handle<SpeechUI> speech, Ref<Hero> hero) {
    while (speech) {
        // ClosePanel turns active only when the reading time in ShowStartMessage is over, so the
        // bot waits as long as a player must. The hero is asked again in each frame.
        if (speech->ClosePanel->IsActiveSelf() && BotPlays(hero)) {
            speech->Close();
        }
        co_yield NextFrame;
    }
}

/// Holds the game until the player has closed the message.
Routine ShowStartMessage(Handle<SpeechUI> panel, StartMessageData message, Ref<Hero> hero) {
    co_yield NextFixedStep;
    co_yield NextFixedStep;
    const Handle<SpeechUI> speech = BattleUI::Instantiate(panel, BattleUI::Anchors::Center, true);
    speech->Message->SetText(message.Message);
    if (!message.CharacterName.empty()) {
        speech->Name->SetText(message.CharacterName);
        speech->Icon->SetSprite(message.CharacterIcon);
    }
    // The message may be gone by the time the delay ends, hence the test of the handle.
    const auto allowClosing = [speech] {
        if (speech) {
            speech->ClosePanel->SetActive(true);
        }
    };
    // Counted in real time, because the message holds the game paused meanwhile.
    RoutineHelper::InvokeWithDelayRealtime(allowClosing, StartMessageReadTime);
    if (const auto pause = speech->GetComponent<BattlePauseUI>()) {
        pause->SetEnabled(true);
    }
    RoutineHelper::LaunchRoutine(CloseForBot(speech, hero));
    // BeforeArena waits for this routine, so the hero actions and the first wave are held back
    // until the message is gone.
    while (speech) {
        co_yield NextFixedStep;
    }
}

}

// Returns false if content is missing or the config names no arena. A fake battle gets only a bare
// arena and hero: nothing is loaded, subscribed or launched for it.
bool Battle::Start(const Ref<ArenaConfig>& config, Handle<game::BattleCamera> camera, bool startWave, bool fake) {
    if (fake) {
        Arena = New<game::Arena>(config, nullptr, nullptr, false);
        Hero = New<game::Hero>();
        return true;
    }
    BeginStart(*config, camera);
    // BeginStart has already taken over the override, so the logged chance is the one in force.
    if (config->OverrideEnergyDropChance) {
        Log::Info(Format("Override global ultimate chance: {0}", UltimateChance));
    }
    if (!CreateArenas(config)) {
        // Hero is set even on failure, so that code which reads it afterwards finds an object.
        Hero = New<game::Hero>();
        return false;
    }
    // Sets Arena, from whose landscape CreateHeroes takes the spawn points; the order of these two
    // calls matters.
    StartArenas();
    CreateHeroes(*config);
    SubscribeToArena();
    Config->Meta->OnBattleStarted(*this);
    OnArenaCreated();
    SetupCamera();
    // Reads the ultimate of Hero, so it has to follow CreateHeroes.
    CreateUltimateDrop();
    StartArena(startWave);
    return true;
}

// Runs the battle in a landscape and with a hero that the caller already has. It starts no wave,
// creates no bots and does not lock the hero, unlike the path through CreateHeroes.
void Battle::StartWithEnvironment(const Ref<ArenaConfig>& config, Handle<game::BattleCamera> camera, game::Hero& hero,
                                  Landscape& landscape, const Ref<SpawnConfig>& spawnConfig) {
    BeginStart(*config, camera);
    Arenas.push_back(New<game::Arena>(config, spawnConfig, landscape, false));
    StartArenas();
    AdoptHero(hero);
    HeroNames[Hero] = Config->Meta->GetPlayerName();
    AddBattleTarget(New<UnitBattleTarget>(hero));
    SubscribeToArena();
    ApplyHeroInitActions();
    OnArenaCreated();
}

void Battle::BeginStart(const ArenaConfig& config, Handle<game::BattleCamera> camera) {
    ProfLogBattleRotation::OnBattleStart(config.BattleType, config.Infos.empty() ? "none" : config.Infos[0].Landscape);
    BattleCamera = camera;
    // Without an override the chance keeps the value it had.
    UltimateChance = config.OverrideEnergyDropChance.value_or(UltimateChance);
}

bool Battle::CreateArenas(const Ref<ArenaConfig>& config) {
    // All arenas are checked before the first is instantiated, so a failure leaves no half-built
    // row of landscapes. The search ends at the first arena with a gap, so gaps in later arenas
    // are not logged. An empty list passes here and is turned down by the return at the end.
    if (!std::all_of(config->Infos.begin(), config->Infos.end(), HasContent)) {
        return false;
    }
    Vector2 position;
    for (const ArenaInfo& info : config->Infos) {
        const Handle<Landscape> landscape = Instantiate(LoadLandscape(info), position);
        landscape->Init(info);
        // Only the first arena is not an extra one; it is also the one that StartArenas makes
        // current.
        const bool extra = !Arenas.empty();
        Arenas.push_back(New<game::Arena>(config, info.LoadSpawn(), landscape, extra));
        // Arenas stand in a row along X: with a distance of 50, the second is 50 and the third 100
        // away from the first.
        position.X += Config->DistanceBetweenArenas;
    }
    return !Arenas.empty();
}

void Battle::StartArenas() {
    // Needs at least one arena. CreateArenas returns false when there is none, and
    // StartWithEnvironment adds one itself.
    Arena = Arenas.front();
    Physics::SetLayerCollisionMask(Config->Layers.Hero, Arena->Config->PlayerMask);
    DirectProjectileFactory::SetPoolingEnabledForBattle(Type());
    for (const Ref<game::Arena>& arena : Arenas) {
        arena->Start();
    }
}

void Battle::CreateHeroes(const ArenaConfig& config) {
    // One point for the player and one for each bot: with 3 bots it asks for 4, the player takes
    // index 0 and the bots take 1 to 3.
    const std::vector<Vector2> points = HeroSpawnPoints(*Arena->Landscape, config.BotsCount + 1);
    CreateHero(points.front());
    HeroNames[Hero] = Config->Meta->GetPlayerName();
    Arena->Landscape->SpawnUnitsAndDrops();
    if (config.BotsCount > 0) {
        CreateBots(config, points);
    }
    // Walks Heroes, so it must come after CreateBots or the bots could move and attack before the
    // wave.
    LockHeroWhileWaveNotStarted();
    for (const Ref<game::Hero>& hero : Heroes) {
        AddBattleTarget(New<UnitBattleTarget>(hero));
    }
}

void Battle::CreateBots(const ArenaConfig& config, const std::vector<Vector2>& points) {
    // The player's hero gets navigation info only when there are bots; the path movement and
    // distance map go to the bots alone.
    Hero->Add(New<NavInfo>(*Hero));
    const auto trees = BotTrees(config);
    for (int i = 1; i <= config.BotsCount; ++i) {
        // There may be fewer points than heroes, so the index is clamped to the list and the
        // surplus bots share the last point.
        const Ref<game::Hero> bot = Config->Hero()->Create(CollectionExtensions::GetClamp(points, i));
        bot->Add(New<NavInfo>(*bot));
        bot->Add(New<MoveByNavPath>(*bot));
        bot->Add(New<NavDistanceMap>(*bot));
        bot->Move->SetAvoidObstaclesRadius(BotAvoidObstaclesRadius);
        // Without any weighted tree the bot gets a null tree, and nothing is drawn from the empty
        // set.
        bot->Transform->SetBehaviourTree(trees.Count() > 0 ? trees.Get() : nullptr);
        Heroes.push_back(bot);
        HeroNames[bot] = {};
        Units.push_back(bot);
    }
}

void Battle::CreateHero(Vector2 position) {
    // AdoptHero appends to both lists, so the previous hero has to leave them first or both would
    // be updated.
    if (Hero) {
        std::erase(Units, Hero);
        std::erase(Heroes, Hero);
    }
    AdoptHero(*Config->Hero()->Create(position));
}

// Makes a hero the player's own. Only heroes that come through here have their death handled by
// HandleHeroDeath; CreateBots adds its bots to the lists directly, so a bot's death does not start
// the check for defeat. While OnHeroCreated runs, Hero is already the new one, but Heroes and
// Units do not hold it yet. The caller adds the battle target.
void Battle::AdoptHero(game::Hero& hero) {
    Hero = hero;
    LowHpService->TrackUnit(hero);
    hero.Health->OnDeath.Add(this, &Battle::HandleHeroDeath);
    OnHeroCreated();
    Heroes.push_back(hero);
    Units.push_back(hero);
}

void Battle::RecreateHeroForMainMenu(Landscape& landscape) {
    DestroyAffectAreas();
    // Keeps hold of the old hero after CreateHero has replaced it, since the targets below are
    // matched against it.
    const Ref<game::Hero> oldHero = Hero;
    oldHero->ReturnToPool();
    // Heroes have no pool to wait in, so the body would pile up with every change of equipment.
    oldHero->Transform->DisposeRigidbody();

    CreateHero(landscape.HeroSpawnPosition());
    Hero->Health->IgnoreDamage = true;
    Hero->BattleStats->DropEnabled = false;
    Hero->BattleStats->CanSave = true;
    Config->Meta->ApplyProfileTo(*this);
    // Existing targets are pointed at the new hero instead of adding one, so whoever holds such a
    // target follows the change.
    for (const Ref<IBattleTarget>& target : Targets) {
        const auto unitTarget = Cast<UnitBattleTarget>(target);
        if (unitTarget && unitTarget->Unit == oldHero) {
            unitTarget->Unit = Hero;
        }
    }
    ApplyToHero(Arena->Spawn->HeroInitAction, *Hero);
}

void Battle::SetupCamera() {
    if (BattleCamera) {
        BattleCamera->SetupCamera();
        // Perspective is used only if a landscape exists and asks for it.
        BattleCamera->SetOrthographic(!Arena->Landscape || !Arena->Landscape->UsePerspectiveCamera);
    }
    for (const Ref<game::Hero>& hero : Heroes) {
        hero->Transform->View->ApplyAngleCorrection();
    }
}

void Battle::CreateUltimateDrop() {
    using enum BattleType;
    if (IsAnyOf(Type(), {Pvp, ClanWar, Archer, Survival, Turrhold, VirusLab})) {
        return;
    }
    // A hero whose ultimate has no drop creator clears UltimateDrop, whereas the modes above leave
    // it as it was.
    const Ref<IUltimateDropCreator>& creator = Hero->Ultimate->Config->UltimateDropCreator;
    UltimateDrop = creator ? creator->Create() : nullptr;
}

void Battle::StartArena(bool startWave) {
    // The completion runs once BeforeArena has ended, and its order counts: the heroes have their
    // initial actions before the event is raised, and the wave comes last.
    BattleRoutineHelper::LaunchRoutineWithCompletion(BeforeArena(), [battle = Handle(this), startWave] {
        battle->ApplyHeroInitActions();
        battle->OnBeforeArenaWaveStartedEvent();
        if (startWave) {
            battle->Arena->StartNextWave();
        }
    });
}

Routine Battle::BeforeArena() {
    // A null result means there is nothing to wait for; otherwise the flag is polled each frame
    // until the meta handler sets it.
    const Ref<Cells::Ref<bool>> started = Config->Meta->OnArenaStarted(*this);
    while (started && !started->Value) {
        co_yield NextFrame;
    }
    if (const Ref<IExecutor> executors = Arena->Landscape->BeforeStartExecutors) {
        co_yield executors->Activate(New<ExecutorContext>(Hero));
    }
    if (!Arena->Config->StartMessage.Message.empty() && Config->UI.SpeechUI) {
        co_yield ShowStartMessage(Config->UI.SpeechUI, Arena->Config->StartMessage, Hero);
    }
}

// Applies the actions of the arena config first, then those of the spawn, then those of the
// features, hero by hero.
void Battle::ApplyHeroInitActions() {
    const Ref<game::Arena> arena = Arena;
    // Walks a copy, as with the features below, so that an action which adds or removes a hero
    // does not upset the loop.
    for (const Ref<game::Hero>& hero : std::vector(Heroes)) {
        ApplyToHero(arena->Config->HeroInitAction, *hero);
        ApplyToHero(arena->Spawn->HeroInitAction, *hero);
        for (const Ref<IUnitAction>& action : std::vector(arena->Config->Features->HeroInitActions)) {
            ApplyToHero(action, *hero);
        }
    }
}

// The battle itself is the key of both locks, so UnlockHeroOnWaveStarted must pass the same one to
// release them.
void Battle::LockHeroWhileWaveNotStarted() {
    for (const Ref<game::Hero>& hero : Heroes) {
        hero->AttackLocker.Lock(this);
        hero->MovementLocker.Lock(this);
    }
}

void Battle::UnlockHeroOnWaveStarted() {
    for (const Ref<game::Hero>& hero : Heroes) {
        hero->AttackLocker.Unlock(this);
        hero->MovementLocker.Unlock(this);
    }
}

}
