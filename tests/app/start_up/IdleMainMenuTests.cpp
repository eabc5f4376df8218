#include "app/start_up/SettledFrames.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/events/buttons/EventActiveByTimeButton.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// What the menu's background battle did in one frame.
struct BattleTally {
    int Spawns = 0;
    int TreeSpawns = 0;  ///< Of walkers that run a behaviour tree.
    int Deaths = 0;
    int Removals = 0;
    int Hits = 0;

    bool SpawnedOrKilled() const { return Spawns + Deaths + Removals > 0; }
};

/// The frames drawn since the test set its clock, which moves with them.
int64_t drawnFrames = 0;

/// The main menu of a player past the first levels, with its battle in the background.
class IdleMainMenuTest : public EngineTest {
protected:
    IdleMainMenuTest() { Localization::LoadAtOnce(); }

    ~IdleMainMenuTest() override {
        Battle::Exit();
        Battle::Dispose();
        DateTime::SetClock({});
    }

    /// 2026-03-22 23:00 UTC: the cascade and the lucky board end at midnight, so their timers count the seconds.
    static constexpr int32_t DayOfTheEvents = 1774220400;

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
    static void LoadPastTheFirstLevels(int level = 3) {
        Scenes::Load(Game::LoadingScene);
        RunSecondsSettled(1);
        IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(level);
        PlayerProfileSaver::Save(nullptr, true);
        Game::RestartLoading("test");
    }

    /// The last hour of a week in which the tower-defence event, the cascade and the lucky board run, by the device's
    /// clock and the server's.
    static void RunOnTheDayOfTheEvents() {
        const DateTime now = DateTime::UnixEpoch() + TimeSpan::FromSeconds(DayOfTheEvents);
        drawnFrames = 0;
        DateTime::SetClock([now] { return now + TimeSpan::FromSeconds(drawnFrames * engine::Time::FixedStep); });
        TimeController::Instance().SetServerTimestamp(DayOfTheEvents);
    }

    /// Frames of the game and the draw list that a device would be given for each.
    static void RunDrawnFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Http::SettleTransfers(std::chrono::milliseconds(50));
            engine::Loop::Frame(engine::Time::FixedStep, [] { engine::Graphics::BuildFrame(); });
            ++drawnFrames;
        }
    }

    static bool InteractiveMainMenu() {
        return Game::Inited() && Scenes::CurrentName() == Game::MainMenuScene && !Game::Loading();
    }

    void Watch(Battle& battle) {
        battle.OnUnitCreated.Add([this](Unit& unit) {
            ++_tally.Spawns;
            if (unit.Transform->BehaviourTreeOwner) {
                ++_tally.TreeSpawns;
            }
        });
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
constexpr int PlayedLevel = 20;
constexpr int SettleFrames = 36000;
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

/// A minute of a settled menu, drawn as a device draws it.
struct DrawnMinute {
    int Spawns = 0;
    int TreeSpawns = 0;
    std::int64_t Allocations = 0;
};

class PlayedMainMenuTest : public IdleMainMenuTest, public testing::WithParamInterface<int> {
protected:
    /// The player's menu in the last hour of the events' week, settled for ten minutes, then a minute counted.
    DrawnMinute RunTheMinute() {
        RunOnTheDayOfTheEvents();
        LoadPastTheFirstLevels(GetParam());
        RunSecondsSettled(1);
        EXPECT_EQ(Scenes::CurrentName(), Game::MainMenuScene);
        UI::ClearActionsQueueAndDestroyAllPopups();
        RunDrawnFrames(SettleFrames);
        EXPECT_EQ(UI::PopupsCount(), 0);
        EXPECT_TRUE(Battle::Active);
        _buttons = Scenes::FindComponents<EventActiveByTimeButton>();

        Watch(*Battle::Active);
        DrawnMinute minute;
        for (int frame = 0; frame < 3600; ++frame) {
            _tally = {};
            const AllocationCounter counter;
            RunDrawnFrames(1);
            minute.Spawns += _tally.Spawns;
            minute.TreeSpawns += _tally.TreeSpawns;
            minute.Allocations += counter.Count();
        }
        return minute;
    }

    std::vector<Handle<EventActiveByTimeButton>> _buttons;
};

// A player's menu, drawn as a device draws it, with the buttons of the running timed events and their packs
// refreshing every second. Their refreshes take nothing from the heap (the packs' buttons used to copy the pack twice
// a second, about 120 allocations in a minute), nor does the battle: walkers come back to their pools whole, the
// script's splitters burst into bloblings whose configuration is loaded once and splats that come from the pool, the
// particle systems keep their room, and each new flyer's behaviour tree is copied in the memory of copies that went,
// its child lists in their room.
TEST_P(PlayedMainMenuTest, TheMenuWithItsEventTimersDrawsWithoutAllocating) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "the sanitizer must see each free, so pooled memory goes to the heap";
    }
    const DrawnMinute minute = RunTheMinute();
    ASSERT_GE(_buttons.size(), 3u) << "the day's events show no buttons: the minute proves nothing";
    EXPECT_GT(minute.Spawns, 20) << "the battle hardly spawned: the minute proves nothing";
    if (GetParam() == PlayedLevel) {
        EXPECT_GT(minute.TreeSpawns, 5) << "no flyer spawned: the marsh's minute proves nothing";
    }
    EXPECT_EQ(minute.Allocations, 0) << "over 3600 drawn frames with " << minute.Spawns << " spawns, "
                                     << minute.TreeSpawns << " of walkers with a tree, and " << _buttons.size()
                                     << " event buttons";
}

// Level 3 is on the first map, the flats; level 20 on the marsh, whose script splits the splitters.
INSTANTIATE_TEST_SUITE_P(FreshAndPlayed, PlayedMainMenuTest, testing::Values(3, PlayedLevel));
}
}
