#include "app/start_up/SettledFrames.h"
#include "battle/runtime/core/Battle.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "presentation/localisation/Localization.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// What the menu's background battle did in one frame.
struct BattleTally {
    int Spawns = 0;
    int Deaths = 0;
    int Removals = 0;
    int Hits = 0;

    bool SpawnedOrKilled() const { return Spawns + Deaths + Removals > 0; }
};

/// The main menu of a player past the first levels, with its battle in the background.
class IdleMainMenuTest : public EngineTest {
protected:
    IdleMainMenuTest() { Localization::LoadAtOnce(); }

    ~IdleMainMenuTest() override {
        Battle::Exit();
        Battle::Dispose();
    }

    static void OpenMainMenu() {
        LoadPastTheFirstLevels();
        RunSecondsSettled(1);
    }

    /// Runs to the first frame in which the menu takes taps.
    static void OpenMainMenuUntilInteractive() {
        LoadPastTheFirstLevels();
        while (!InteractiveMainMenu()) {
            RunSecondsSettled(engine::Time::FixedStep);
        }
    }

    /// Brings the player past the first levels and loads the game again, so that it opens the main menu.
    static void LoadPastTheFirstLevels() {
        Scenes::Load(Game::LoadingScene);
        RunSecondsSettled(1);
        IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(3);
        PlayerProfileSaver::Save(nullptr, true);
        Game::RestartLoading("test");
    }

    static bool InteractiveMainMenu() {
        return Game::Inited() && Scenes::CurrentName() == Game::MainMenuScene && !Game::Loading();
    }

    void Watch(Battle& battle) {
        battle.OnUnitCreated.Add([this](Unit&) { ++_tally.Spawns; });
        battle.OnUnitDeath.Add([this](Unit&) { ++_tally.Deaths; });
        battle.OnUnitDestroy.Add([this](Unit&) { ++_tally.Removals; });
        battle.OnProjectileHit.Add([this](IProjectileWeapon*, Unit&) { ++_tally.Hits; });
    }

    /// One frame, and what it allocated.
    std::int64_t RunCountedFrame() {
        _tally = {};
        const AllocationCounter allocations;
        RunFrames(1);
        return allocations.Count();
    }

    const BattleTally& Tally() const { return _tally; }

private:
    BattleTally _tally;
};

// After ten minutes of the menu, a minute in which the hero shoots and hits walkers, and they spawn and die, takes
// nothing from the heap.
TEST_F(IdleMainMenuTest, TheBackgroundBattleShootsAndHitsWithoutAllocating) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "the sanitizer must see each free, so pooled memory goes to the heap";
    }
    OpenMainMenu();
    ASSERT_EQ(Scenes::CurrentName(), Game::MainMenuScene);
    ASSERT_TRUE(Battle::Active);
    Watch(*Battle::Active);
    RunSecondsSettled(600);

    int quietFrames = 0;
    int quietHits = 0;
    int spawns = 0;
    std::int64_t quietAllocations = 0;
    std::int64_t allAllocations = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const std::int64_t allocations = RunCountedFrame();
        allAllocations += allocations;
        spawns += Tally().Spawns;
        if (Tally().SpawnedOrKilled()) {
            continue;
        }
        ++quietFrames;
        quietHits += Tally().Hits;
        quietAllocations += allocations;
    }
    EXPECT_GT(quietHits, 50) << "the hero hardly hit anything: the frames prove nothing";
    EXPECT_GT(quietFrames, 1000);
    EXPECT_GT(spawns, 50);
    EXPECT_EQ(quietAllocations, 0) << "over " << quietFrames << " frames with " << quietHits << " hits";
    EXPECT_EQ(allAllocations, 0) << "over 3600 frames with " << spawns << " spawns";
}

// The menu's first minute, from the first frame in which it takes taps. Its walkers with their poses, their spawn
// marks, its damage numbers and the hero's shots and impacts were made while it loaded, and a walker's copy of its
// materials has room for its blink and its death: of the 2,900 allocations of that minute, about 710 are left. They
// come from the first use of what the battle does not make ahead: each new walker's behaviours and records as the
// crowd first grows, the contact tracker's and the physics solver's records of a new collider, the hero's flashes,
// particles, and the one request that publishes the player's card to the game server (its JSON body, about 165).
// That request waits a second of real time after the card changes, so on a fast machine it falls after the minute.
constexpr std::int64_t FirstMinuteAllocationsLeft = 750;
TEST_F(IdleMainMenuTest, TheFirstMinuteTakesItsWalkersFromPoolsFilledAtLoad) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "the sanitizer must see each free, so pooled memory goes to the heap";
    }
    OpenMainMenuUntilInteractive();
    ASSERT_TRUE(Battle::Active);
    Watch(*Battle::Active);

    int spawns = 0;
    int hits = 0;
    std::int64_t allocations = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        allocations += RunCountedFrame();
        spawns += Tally().Spawns;
        hits += Tally().Hits;
    }
    EXPECT_GT(spawns, 50) << "the battle hardly spawned: the minute proves nothing";
    EXPECT_GT(hits, 50);
    EXPECT_LT(allocations, FirstMinuteAllocationsLeft) << "over the first 3600 frames with " << spawns << " spawns";
}

}
}
