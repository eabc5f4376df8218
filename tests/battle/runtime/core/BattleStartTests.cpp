/*
 * Checks what a battle sets up on its start and what it leaves behind at its end: arenas, heroes,
 * bots, first wave, variables and launcher. Tests shape the settings, the configuration or the
 * content first, since StartBattle reads them. They then step the battle and inspect it. Several
 * share a recording handler, whose list of calls shows the order of events.
 */
#include "battle/fixture/BattleTest.h"

#include "battle/behaviours/components/Navigation.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaWave.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/core/BattleSubModule.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/RecordingMetaHandler.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "core/values/FloatValue.h"

namespace game {

namespace {

using BattleStartTest = BattleTest;

/// Notes its name each time that it is applied.
class Note final : public IUnitAction {
public:
    Note(std::string name, Ref<RecordingMetaHandler> meta) : _name(std::move(name)), _meta(std::move(meta)) {}

    // Writes into the handler's own list, so actions and meta calls end up in one sequence that
    // can be compared as a whole.
    void Apply(Unit&, const UnitActionContext&) override { _meta->Calls.push_back(_name); }

private:
    std::string _name;
    Ref<RecordingMetaHandler> _meta;
};

TEST_F(BattleStartTest, TheFirstWaveWaitsForTheMetaGameWithTheHeroLocked) {
    const auto meta = New<RecordingMetaHandler>();
    // While this cell holds false the first wave is held back; setting it to true releases it on
    // the next step.
    meta->Ready = New<Cells::Ref<bool>>();
    Battle::Config->Meta = meta;
    Settings->HeroInitAction = New<Note>("arena action", meta);
    // The empty entry must be skipped without stopping the action after it.
    Settings->Features->HeroInitActions = {nullptr, New<Note>("feature action", meta)};
    // Works because loading the spawn again during the start gives the same object, with this
    // action still on it.
    Settings->Infos[0].LoadSpawn()->HeroInitAction = New<Note>("spawn action", meta);

    Battle& battle = StartBattle();
    // Subscribing after the start is early enough here, as the wave is still waiting.
    battle.OnBeforeArenaWaveStartedEvent.Add([meta] { meta->Calls.push_back("before wave"); });
    battle.OnWaveStartedEvent.Add([meta] { meta->Calls.push_back("wave"); });
    Step(5);
    EXPECT_FALSE(battle.Arena->CurrentWave);
    EXPECT_TRUE(TheHero().MovementLocker.IsLocked());
    EXPECT_EQ(battle.HeroNames.At(battle.Hero), "Ada");

    meta->Ready->Value = true;
    Step();
    // The hero's actions run only on release, from arena to spawn to features, and before either
    // wave event. Comparing whole lists also rules out repeated or additional calls.
    const std::vector<std::string> order = {"started",        "arena action", "spawn action",
                                            "feature action", "before wave",  "wave"};
    EXPECT_EQ(meta->Calls, order);
    EXPECT_FALSE(TheHero().MovementLocker.IsLocked());
    EXPECT_FALSE(TheHero().AttackLocker.IsLocked());
}

TEST_F(BattleStartTest, ANameThatLeadsNowhereRefusesTheStart) {
    // The second name tries to climb out of its folder and is refused just like an unknown one.
    const std::pair<ArenaInfo, std::string> cases[] = {
        {{.Landscape = "Nowhere", .Spawn = "Tests/Quiet"}, "no landscape"},
        {{.Landscape = "../Levels/Tests/Flat", .Spawn = "Tests/Quiet"}, "no landscape"},
        {{.Landscape = "Tests/Flat", .Spawn = "Nothing"}, "no spawn"},
        {{.Landscape = "Tests/Flat", .Spawn = "Tests/Quiet", .Background = "Void"}, "no background"},
    };
    for (const auto& [info, error] : cases) {
        // Drops the previous case's entry and keeps the good first arena. The faulty one comes
        // second, so a single bad arena is enough to refuse the whole start.
        Settings->Infos.resize(1);
        Settings->Infos.push_back(info);
        Battle& battle = StartBattle();
        Step(2);
        EXPECT_TRUE(TakeError(error));
        // A refused start still leaves a battle with a hero, but it has no arena and its tick
        // stays at 0.
        EXPECT_FALSE(battle.IsArenaCreated());
        EXPECT_TRUE(battle.Hero);
        EXPECT_EQ(battle.Tick, 0);
    }
}

TEST_F(BattleStartTest, FurtherArenasStandApartAndAreEnteredOnTheirBestTeleport) {
    // Copied before the landscape is replaced, so the plain arena can go in front and the one with
    // the pads becomes the second.
    const ArenaInfo flat = Settings->Infos[0];
    AddContent("templates/Pad.json", R"({"CircleCollider": {"IsTrigger": true}, "OnTriggerEnter2DDelegate": {},
        "ArenaTeleport": {}, "Children": [{"Name": "Activated"}, {"Name": "Deactived"}, {"Name": "TeleportFx"}]})");
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [
        {"Template": "Pad", "Position": [1, 1]},
        {"Template": "Pad", "Position": [3, 4], "ArenaTeleport": {"Priority": 1}}]})");
    Settings->Infos.insert(Settings->Infos.begin(), flat);
    Battle& battle = StartBattle();
    const Ref<Arena> second = battle.Arenas.at(1);
    // An arena that has not been entered yet stays inactive.
    EXPECT_FALSE(second->Landscape->GetSceneObject().IsActiveSelf());
    // Two arenas have the indices 0 and 1, so 2 is out of range and the hero stays put.
    EXPECT_FALSE(battle.TeleportToArena(2));

    ASSERT_TRUE(battle.TeleportToArena(-1));
    EXPECT_TRUE(battle.Arena == second);
    EXPECT_TRUE(second->CurrentWave->IsStarted);
    // The second arena stands 100 units along X. The pad at (3, 4) wins by its priority, which
    // gives (103, 4); the other pad would have given (101, 1).
    EXPECT_EQ(TheHero().Transform->Position, (Vector2{103, 4}));
}

TEST_F(BattleStartTest, SurplusBotsShareTheLastSpawnPointAndDieQuietly) {
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "ArenaHeroSpawns": {"Spawns": ["A", "B"]},
                     "Children": [{"Name": "A", "Position": [-5, 0]}, {"Name": "B", "Position": [5, 0]}]})");
    // Two bots and the hero make three fighters for two points. The hero takes A, the first bot B,
    // and the second bot has to share B. The shortage is reported as an error but does not stop
    // the battle.
    Settings->BotsCount = 2;
    Battle& battle = StartBattle();
    EXPECT_TRUE(TakeError("ArenaHeroSpawns need more spawns."));
    ASSERT_EQ(battle.Heroes.size(), 3u);
    EXPECT_EQ(TheHero().Transform->Position.X, -5);
    EXPECT_EQ(battle.Heroes[2]->Transform->Position.X, 5);
    EXPECT_TRUE(battle.Heroes[2]->GetComponent<MoveByNavPath>());

    // The death event is meant for other units, so a bot's death must not raise it.
    battle.OnUnitDeath.Add([] { ADD_FAILURE() << "Not for heroes"; });
    Kill(*battle.Heroes[1]);
    StepSeconds(1);
    EXPECT_EQ(battle.Units.size(), 2u);
    EXPECT_EQ(battle.Targets.size(), 2u);
    // The battle goes on, because a bot's death does not decide it while the hero lives.
    EXPECT_EQ(TheStats().Result, BattleStats::Results::None);
}

TEST_F(BattleStartTest, OnlySomeModesDropUltimates) {
    // Serves as creator and source at once and hands out nothing. The test only asks whether the
    // battle has a source.
    struct Source final : IUltimateDropCreator, IGetUltimateDrop {
        Ref<IGetUltimateDrop> Create() override { return this; }
        std::vector<Ref<IUnitDrop>> Get() override { return {}; }
    };
    Battle::Config->Ultimates->UltimateDropCreator = New<Source>();
    Settings->OverrideEnergyDropChance = 0.25f;
    EXPECT_TRUE(StartBattle().UltimateDrop);
    EXPECT_EQ(TheBattle().UltimateChance, 0.25f);

    Settings->BattleType = BattleType::Archer;
    EXPECT_FALSE(StartBattle().UltimateDrop);
}

TEST_F(BattleStartTest, TheLauncherStepsItsBattleUntilItIsLeft) {
    // The launcher takes its settings from here when it is created, so they have to be set first.
    BattleLauncher::SetBattleSettings(Settings);
    const Handle<SceneObject> launcher = Spawn(R"({"BattleLauncher": {}})");
    // A handle does not keep the battle alive, which lets the end of the test see that it is gone.
    const Handle<Battle> battle = Battle::Active;
    Step(3);
    EXPECT_EQ(battle->Tick, 3);
    EXPECT_TRUE(WasLogged("Start battle Tests/Flat Tests/Quiet"));
    // The arena runs on its own copy, so changes made during play do not reach the settings.
    EXPECT_FALSE(battle->Arena->Config == Settings);
    EXPECT_FALSE(BattleSubModule().LockExecuteReason());

    // Leaving stops the stepping at once, but the battle object lives on until the launcher is
    // destroyed.
    Battle::Exit();
    Step(3);
    EXPECT_EQ(battle->Tick, 3);
    BattleExtensions::InvokeInBattle([] { ADD_FAILURE() << "The battle was left"; });

    Destroy(launcher);
    Step();
    EXPECT_FALSE(battle);
    EXPECT_EQ(BattleSubModule().LockExecuteReason(), "Can run only in battle");
}

TEST_F(BattleStartTest, TheMainMenuSwapsItsHeroUnderTheEnemiesTarget) {
    const auto meta = New<RecordingMetaHandler>();
    Battle::Config->Meta = meta;
    Settings->BattleType = BattleType::BattleInMainMenu;
    Battle& battle = StartBattle();
    // Keeps hold of the old body, to show that the swap removes it and does not reuse it.
    const Handle<UnitRigidbody> oldBody = TheHero().Transform->Body;
    Unit& enemy = SpawnEnemy({3, 0});
    Step();

    battle.RecreateHeroForMainMenu(*battle.Arena->Landscape);
    Step();
    EXPECT_FALSE(oldBody);
    EXPECT_EQ(battle.Heroes.size(), 1u);
    // The enemy had picked the old hero. Its target has to lead to the new one, or it would go on
    // chasing a unit that is gone.
    EXPECT_TRUE(enemy.Target->GetUnit() == battle.Hero);
    EXPECT_TRUE(TheHero().Health->IgnoreDamage);
    EXPECT_FALSE(TheStats().DropEnabled);
    EXPECT_EQ(meta->Calls.back(), "profile");
}

TEST_F(BattleStartTest, BattlesLeaveNothingBehind) {
    const auto play = [this] {
        StartBattle();
        GivePistol();
        for (const float x : {3.0f, -4.0f, 6.0f}) {
            SpawnWalker({x, 1});
        }
        StepSeconds(2.5f);
        EndBattle();
        // Destruction takes effect on a later step, so counting straight after the end would
        // include objects already on their way out.
        Step(2);
        return Object::LiveCount();
    };
    // The first run sets the baseline, as it may load things that rightly stay. Only growth in the
    // second run means that a battle left objects behind.
    const size_t afterFirst = play();
    EXPECT_EQ(play(), afterFirst);
}

TEST_F(BattleStartTest, EachBattleGetsTwoFreshCellsOfAVariable) {
    Battle::Config->Variables = {{"Damage", 3}};
    // One variable yields a working cell and a "Base_" cell. Writing 9 to the first leaves the
    // base at 3, and the next battle starts from 3 again because the configuration is not written
    // to.
    StartBattle().Get<FloatValue>("Damage")->SetValue(9);
    EXPECT_EQ(TheBattle().Get<FloatValue>("Base_Damage")->Value(), 3);
    EXPECT_EQ(StartBattle().Get<FloatValue>("Damage")->Value(), 3);
}

}

}
