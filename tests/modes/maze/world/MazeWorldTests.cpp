/*
 * Runs the maze mode on a small arena written as JSON: world setup, walking, fights, speech
 * balloon, level-up button, attack effects, conditions, cameras and touch input. The fixture puts
 * a profile and a server time in place, and Enter then builds the world through Maze::Create,
 * which makes it reachable as Maze::Active. Saved maze state sits in the profile and not in the
 * world, so a test can change it and call Enter again to see what a later visit makes of it.
 * World, current profile, server time and input events are shared between tests, so they have to
 * be put back at the end.
 */
#include "core/services/TimeController.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/camera/MazeInput.h"
#include "modes/maze/conditions/MazeAllCondition.h"
#include "modes/maze/conditions/MazeAnyCondition.h"
#include "modes/maze/conditions/MazeArenaVisitedCondition.h"
#include "modes/maze/conditions/MazeCellClearedCondition.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"
#include "modes/maze/conditions/MazeEntityCollectedCondition.h"
#include "modes/maze/conditions/MazeNotCondition.h"
#include "modes/maze/conditions/MazeStashRevealedCondition.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/hero/MazeHeroSpeech.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/ui/MazeLevelUpButton.h"
#include "modes/maze/ui/MazeUI.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"
#include "modes/maze/world/MazeLauncher.h"
#include "modes/maze/world/MazeObject.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

#include <vector>

namespace game {

/// A guard of the test arenas: it blocks its cell, and a hero of its level or above beats it and clears the cell.
class TestMazeGuard final : public MazeObject, public IMazePathBlocker, public IMazeInteractable {
public:
    std::int32_t GuardLevel = 0;
    bool HoldsTheHero = false;  ///< Keeps the interaction open until Finish.
    // The counters belong to one copy of the guard. Enter builds a new arena, so they start from 0
    // again on the next visit.
    int Loads = 0;
    int Starts = 0;
    int Fights = 0;

    std::int32_t Level() const override { return GuardLevel; }
    // The qualified name reaches the base class; a plain CellPosition() here would call itself
    // without end.
    Vector2Int CellPosition() const override { return MazeObject::CellPosition(); }
    Vector3 FacingPosition() const override { return GetTransform().Position(); }
    // Makes the hero halt on the cell before the guard: a tap on (3, 0) ends a walk from the left
    // on (2, 0).
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override { return true; }
    void Load() override { Loads += 1; }
    void OnGameStarted() override { Starts += 1; }

    void Interact(Completion onCompleted) override {
        Fights += 1;
        // The callback is stored before Finish can run, because Finish calls it. While
        // HoldsTheHero is set it stays here, and the hero's interaction remains open until the
        // test calls Finish itself.
        _completion = std::move(onCompleted);
        if (!HoldsTheHero) {
            Finish();
        }
    }

    // Settles the fight with the level the hero has at this moment. A win adds three levels, saves
    // the cell as visited and takes the guard out of the world; a loss changes nothing. Either way
    // the result goes to the stored callback, so Interact must have run first.
    void Finish() {
        Maze& maze = *Maze::Active;
        const bool won = maze.Hero->CanBeatLevel(GuardLevel);
        if (won) {
            maze.Hero->AddLevels(3);
            // The visited mark goes into the saved state and keeps the guard out when the arena is
            // built again. Removing the object affects the present world alone.
            Maze::Component().MarkCellVisited(CellPosition());
            maze.RemoveObject(this);
        }
        // Reported last, so whoever waits for the result finds the levels, the saved cell and the
        // world already up to date.
        _completion(won);
    }

private:
    Completion _completion;
};

DESCRIBE(TestMazeGuard, MazeObject) {
    // Lets the arena JSON set the level, 2 for Weak and 5 for Strong.
    FIELD(GuardLevel);
}

namespace {

// The server time the tests start at. The event begins 100 before it and lasts 604800, so it is
// running from the start of a test.
constexpr int Now = 1776074400;

/// A current profile in a running maze launch of two arenas, the first of which is loaded: a corridor along the
/// bottom with a loop above it, a guard of level 2 in the corridor and one of level 5 at its end.
///
///     y2  #####
///     y1  #...#
///     y0  ###G#G     (G: guards at (3, 0) and (5, 0))
class MazeWorldTest : public EngineTest {
protected:
    // The order matters: content is registered before it is loaded, the hero template here and the
    // arena in Enter. The event is filled in and the clock set before the profile loads, and the
    // profile becomes the current one before the game starts on it.
    MazeWorldTest() {
        // At speed 2 and with cells 2 wide the hero crosses one cell in a second, which the
        // walking tests count on.
        AddContent("templates/Test/MazeHero.json", R"({ "MazeHero": { "MoveSpeed": 2 } })");
        // Rows run from the top down, so the last one is y 0. Cell (x, y) has its centre at (2x +
        // 1, 2y + 1): Start at (1, 1) is cell (0, 0), Weak at (7, 1) is (3, 0) and Strong at (11,
        // 1) is (5, 0). The bounds reach from -1 to 13 across and from -1 to 7 up, which the
        // camera tests rely on.
        AddContent("templates/Maze/Arenas/TestArena.json", R"({
          "MazeArena": { "Grid": ".:Grid", "StartPoint": "Start", "NavMap": "Road:MazeNavMap", "BoundingBox": "Bounds:BoxCollider" },
          "Grid": { "CellSize": [2, 2] },
          "Children": [
            { "Name": "Road", "Tilemap": { "Legend": { "#": "Maze/Tiles/Road" }, "Rows": ["#####.", "#...#.", "######"] },
              "MazeNavMap": { "RoadTilemap": ".:Tilemap", "RoadTile": "Maze/Tiles/Road" } },
            { "Name": "Start", "Position": [1, 1] },
            { "Name": "Bounds", "Position": [6, 3], "BoxCollider": { "Size": [14, 8] } },
            { "Name": "Objects", "Children": [
              { "Name": "Weak", "Position": [7, 1], "TestMazeGuard": { "GuardLevel": 2 } },
              { "Name": "Strong", "Position": [11, 1], "TestMazeGuard": { "GuardLevel": 5 } } ] } ] })");
        // The anchor cells repeat the places of the two guards in the template above. Nothing ties
        // the two together, so a guard that moves needs its anchor moved as well.
        AddContent("configs/Maze/Arenas/TestArena_Config.json", R"({ "$type": "MazeArenaConfig", "Anchors": [
            { "Id": "Weak", "Types": ["Enemy", "BasicEnemy"], "Cell": [3, 0] },
            { "Types": ["Enemy"], "Cell": [5, 0] } ] })");
        // Other supplies anchors alone, since Enter builds TestArena whatever arena index is
        // saved. Its Weak repeats an id of the first arena for the sake of the duplicate check.
        AddContent("configs/Maze/Arenas/Other_Config.json", R"({ "$type": "MazeArenaConfig", "Anchors": [
            { "Id": "Far", "Types": ["Enemy"], "Cell": [1, 1] },
            { "Id": "Weak", "Types": ["Door"], "Cell": [2, 2] } ] })");
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 4233600;
        Event->Duration = 604800;
        // The place in the list is the arena index: TestArena is 0 and Other is 1. Missing has no
        // config, so building the world reports an error that Enter takes up.
        Event->ArenasGroups = {{.ArenaNames = {"TestArena", "Other", "Missing"}}};
        Event->HeroTemplate = Templates::Load<MazeHero>("Test/MazeHero");
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Profile->Maze().RefreshEventActivity();
    }

    ~MazeWorldTest() override {
        // The world goes first, while the profile it was built on is still the current one.
        // Clearing the profile and the clock afterwards keeps this test's state from reaching the
        // next.
        Maze::Dispose();
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Builds the world on a fresh copy of the arena, as a visit of the scene does.
    Maze& Enter(Handle<MazeLauncher> launcher = {}) {
        // Arena and hero are separate scene objects, and both are reached through Maze::Active, so
        // they are destroyed before Dispose gives the old world up.
        if (Maze::Active) {
            Destroy(Maze::Active->Arena->GetSceneObject());
            Destroy(Maze::Active->Hero->GetSceneObject());
        }
        Maze::Dispose();
        const Handle<MazeArena> arena = Instantiate(Templates::Load<MazeArena>("Maze/Arenas/TestArena"));
        Maze::Create(arena, launcher);
        // Building the world goes through the whole arena list and reports two expected errors,
        // for the absent config and for the repeated id. Whether the second one came is kept for
        // the anchor test.
        TakeError("Config for arena not found Missing, expected Maze/Arenas/Missing_Config");
        _duplicateAnchor = TakeError("Duplicate Anchor id Weak in some arena");
        return *Maze::Active;
    }

    MazeComponent& Saved() const { return Profile->Maze(); }
    // Looked up anew at each call, so after another Enter it gives the new hero. A reference kept
    // from before would belong to a destroyed object.
    MazeHero& Hero() const { return *Maze::Active->Hero; }

    // The named guard must be present in the arena, because the found transform is used straight
    // away. For a guard that may be gone, ask FindDescendant instead.
    Handle<TestMazeGuard> Guard(const char* name) const {
        return Maze::Active->Arena->GetTransform().FindDescendant(name)->GetSceneObject().GetComponent<TestMazeGuard>();
    }

    /// Walks until the hero stands still, a frame of a tenth of a second at a time.
    void WalkToTheEnd() {
        // The cap of 200 frames is 20 seconds of walking, more than a way through this arena
        // needs. It ends the loop if a path is never finished, so the checks that follow fail and
        // the test does not hang.
        for (int frame = 0; frame < 200 && Hero().HasPath(); ++frame) {
            Hero().UpdateMoveByPath(0.1f);
        }
    }

    bool _duplicateAnchor = false;
    Ref<MazeConfig> Event = New<MazeConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

// --- The world root ---------------------------------------------------------------------------------------------

TEST_F(MazeWorldTest, TheFirstVisitStartsTheHeroAtTheStartAndLaterVisitsKeepItsCell) {
    Maze& maze = Enter();
    EXPECT_TRUE(Saved().IsArenaInitialized());
    EXPECT_EQ(Saved().HeroLevel(), 1);
    EXPECT_EQ(Hero().CellPosition(), (Vector2Int{0, 0}));
    EXPECT_EQ(Hero().GetTransform().Position().XY(), (Vector2{1, 1}));
    EXPECT_EQ(maze.PathBlockers.size(), 2u);
    EXPECT_EQ(Guard("Weak")->Loads, 1);
    EXPECT_EQ(Guard("Weak")->Starts, 1);
    // The save is changed between two visits, so the next Enter has to take the hero's cell from
    // it and not from the start point.
    Saved().SetHeroPosition({4, 1});
    Enter();
    EXPECT_EQ(Hero().CellPosition(), (Vector2Int{4, 1}));
    Saved().SetHeroPosition({9, 9});
    Enter();
    EXPECT_EQ(Hero().CellPosition(), (Vector2Int{0, 0})) << "a cell off the road puts the hero back on the start";
}

TEST_F(MazeWorldTest, AnchorsAreListedByTypeOverEveryArenaAndByIdOnce) {
    Maze& maze = Enter();
    EXPECT_TRUE(_duplicateAnchor);
    EXPECT_EQ(maze.ArenaConfigs.size(), 2u) << "the missing arena adds nothing";
    // Weak and Strong in TestArena and Far in Other make three. In the current arena, index 0, two
    // of them remain.
    EXPECT_EQ(maze.GetAnchorsOfType(MazeAnchorType::Enemy).size(), 3u);
    EXPECT_EQ(maze.GetCurrentArenaAnchorsOfType(MazeAnchorType::Enemy).size(), 2u);
    EXPECT_EQ(maze.GetAnchorsOfType(MazeAnchorType::Door).size(), 1u) << "the second Weak is still found by type";
    EXPECT_EQ(maze.GetCurrentArenaAnchorsOfType(MazeAnchorType::Door).size(), 0u);
    // Compares addresses: a type without anchors yields the one shared empty list, not a new list.
    EXPECT_EQ(&maze.GetAnchorsOfType(MazeAnchorType::Titan), &Maze::EmptyAnchors());
    ASSERT_TRUE(maze.GetAnchor("Weak"));
    EXPECT_EQ(maze.GetAnchor("Weak")->ArenaIndex, 0) << "the first of an id wins";
    EXPECT_EQ(maze.GetAnchor("Far")->ArenaIndex, 1);
    EXPECT_FALSE(maze.HasAnchor(""));
}

// --- The hero ---------------------------------------------------------------------------------------------------

TEST_F(MazeWorldTest, AWalkReachesEachCellInTurnAndSavesIt) {
    Enter();
    std::vector<Vector2Int> reached;
    const auto note = [&](Vector2Int cell) { reached.push_back(cell); };
    const Subscription subscription = Hero().OnCellChanged.Add(note);
    EXPECT_FALSE(Hero().TryMoveTo({0, 0})) << "the hero's own cell";
    ASSERT_TRUE(Hero().TryMoveTo({0, 2}));
    // One second at speed 2 covers the 2 units up to the centre of (0, 1).
    Hero().UpdateMoveByPath(1.0f);
    EXPECT_EQ(Hero().FacingDirection(), 1) << "a straight step up faces right";
    Hero().UpdateMoveByPath(10.0f);
    // The path begins with the hero's own cell, hence the (0, 0) in front. Ten seconds would cover
    // 20 units while 2 are left to walk, so the walk has to end cleanly with budget to spare.
    EXPECT_EQ(reached, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}})) << "a large budget crosses several cells";
    EXPECT_EQ(Saved().HeroPosition(), (Vector2Int{0, 2}));
    EXPECT_FALSE(Hero().HasPath());
    // The callback refers to a local list and the hero outlives this scope, so it is taken off
    // before the test ends. It also keeps the next walks out of the list.
    Hero().OnCellChanged.Remove(subscription);
    // Walks right first, so the -1 further down comes from a real turn.
    ASSERT_TRUE(Hero().TryMoveTo({2, 2}));
    WalkToTheEnd();
    ASSERT_TRUE(Hero().TryMoveTo({0, 2}));
    Hero().UpdateMoveByPath(0.5f);
    EXPECT_EQ(Hero().FacingDirection(), -1) << "walking left";
}

TEST_F(MazeWorldTest, ANewTapWhileWalkingGoesOnAheadOrTurnsBackToTheSavedCell) {
    Enter();
    ASSERT_TRUE(Hero().TryMoveTo({0, 2}));
    // Half a second is one unit, from y 1 to y 2. The centre of (0, 1) lies at y 3 and is not
    // reached yet, so the save still names (0, 0).
    Hero().UpdateMoveByPath(0.5f);
    ASSERT_EQ(Saved().HeroPosition(), (Vector2Int{0, 0}));
    ASSERT_EQ(Hero().GetTransform().Position().Y, 2.0f) << "half way up to (0, 1)";
    ASSERT_TRUE(Hero().TryMoveTo({2, 2}));
    EXPECT_EQ(Hero().ActivePath()->front(), (Vector2Int{0, 1})) << "the cell it heads for stays the next one";
    Hero().UpdateMoveByPath(0.25f);
    EXPECT_EQ(Hero().GetTransform().Position().Y, 2.5f) << "on upwards, not back to the saved cell's centre";
    // The way from the saved cell (0, 0) to (1, 0) does not lead through (0, 1). The hero
    // therefore walks down again first, and a quarter of a second takes it from y 2.5 to 2.0.
    ASSERT_TRUE(Hero().TryMoveTo({1, 0}));
    Hero().UpdateMoveByPath(0.25f);
    EXPECT_EQ(Hero().GetTransform().Position().Y, 2.0f) << "a way that starts elsewhere goes back first";
    WalkToTheEnd();
    EXPECT_EQ(Saved().HeroPosition(), (Vector2Int{1, 0}));
}

TEST_F(MazeWorldTest, TheBalloonOutlastsATouchWithinItsDelayAndTheNextTouchClosesIt) {
    const Handle<MazeHeroSpeech> speech = SpawnWith<MazeHeroSpeech>(R"({
        "MazeHeroSpeech": { "Root": "Balloon", "Label": "Balloon:Text" },
        "Children": [ { "Name": "Balloon", "Template": "UI/Kit/Label" } ] })");
    EXPECT_FALSE(speech->Root->IsActiveSelf());
    speech->Show("Over there!");
    EXPECT_TRUE(speech->IsVisible());
    // Raising the shared event by hand stands for a touch, so no input component or finger is
    // needed.
    MazeInput::OnGestureStarted.Raise();
    EXPECT_TRUE(speech->IsVisible()) << "too soon";
    // The two waits make 1.2 seconds since the first Show but 0.6 since the second. The balloon
    // still stands then and closes on a touch 0.5 later, so the delay counts from the latest Show
    // and lies between 0.6 and 1.1 seconds.
    RunSeconds(0.6f);
    speech->Show("Again");
    RunSeconds(0.6f);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_TRUE(speech->IsVisible()) << "showing again restarts the delay";
    EXPECT_EQ(speech->Label->GetText(), "Again");
    RunSeconds(0.5f);
    MazeInput::OnGestureStarted.Raise();
    EXPECT_FALSE(speech->IsVisible());
    EXPECT_FALSE(speech->Root->IsActiveSelf());
}

TEST_F(MazeWorldTest, ASecondQuestArrowReplacesTheFirstAndAnyTouchRemovesIt) {
    Localization::LoadAtOnce();
    const Handle<MazeUI> overlay = SpawnWith<MazeUI>(R"({ "Template": "Maze/Screens/Hud" })");
    ASSERT_TRUE(overlay);
    overlay->ShowQuestArrow({1, 1, 0});
    // A handle reads as false once its object is gone, so this copy shows whether the old arrow
    // was really destroyed or just dropped by the overlay. The frames run before the check let the
    // removal take effect.
    const Handle<SceneObject> first = overlay->QuestArrowInstance();
    ASSERT_TRUE(first);
    overlay->ShowQuestArrow({5, 1, 0});
    RunFrames();
    EXPECT_FALSE(first) << "the first arrow is gone";
    const Handle<SceneObject> second = overlay->QuestArrowInstance();
    ASSERT_TRUE(second);
    MazeInput::OnGestureStarted.Raise();
    RunFrames();
    EXPECT_FALSE(overlay->QuestArrowInstance());
    EXPECT_FALSE(second);
}

TEST_F(MazeWorldTest, AWalkThatMeetsAnObjectStopsInFrontOfItAndUsesNothing) {
    // The first visit places the hero on the start, so the wanted position is saved after it and a
    // second Enter builds the world from it.
    Enter();
    Saved().SetHeroPosition({4, 0});
    Enter();
    // The guard's cell (5, 0) borders on (4, 0), so there is no cell left to walk. The call still
    // succeeds, and the bump plays over the following frames.
    ASSERT_TRUE(Hero().TryWalkToTarget({5, 0}, false, {}));
    EXPECT_FALSE(Hero().HasPath()) << "the guard stands right next to the hero: only a bump";
    RunFrames(10);
    // The hero's own centre is at x 9 and the guard's at 11, so a value above 9.1 catches the bump
    // on its way out.
    EXPECT_GT(Hero().GetTransform().Position().X, 9.1f) << "towards the guard";
    RunSeconds(2);
    EXPECT_EQ(Saved().HeroPosition(), (Vector2Int{4, 0}));
    EXPECT_EQ(Hero().GetTransform().Position().XY(), (Vector2{9, 1})) << "back on its own cell";
    EXPECT_EQ(Guard("Strong")->Fights, 0);
}

TEST_F(MazeWorldTest, ATapOnAGuardsCellWalksUpToItAndFightsIt) {
    Enter();
    // Takes the hero from level 1 to 2, the least that beats Weak.
    Hero().AddLevels(1);
    ASSERT_TRUE(Hero().TryMoveTo({3, 0}));
    // The walk covers (1, 0) and (2, 0), and the fight starts where it ends. The guard does not
    // hold the hero here, so the result is in by the time the loop is over.
    WalkToTheEnd();
    EXPECT_EQ(Saved().HeroPosition(), (Vector2Int{2, 0}));
    EXPECT_EQ(Guard("Weak")->Fights, 1);
    EXPECT_EQ(Hero().Level(), 5) << "level 2 beats level 2 and gains three";
    EXPECT_TRUE(Saved().IsCellVisited({3, 0}));
    EXPECT_FALSE(Maze::Active->Arena->NavMap->GetNode({3, 0})->PathBlocker);
    EXPECT_EQ(Maze::Active->PathBlockers.size(), 1u);
    // The win was saved as a visited cell, and the new world reads that while it registers
    // blockers. The guard's object in the fresh copy is checked after some frames, once its
    // removal has taken effect.
    Enter();
    EXPECT_EQ(Maze::Active->PathBlockers.size(), 1u) << "a cleared guard is neither loaded nor registered";
    RunFrames();
    EXPECT_FALSE(Maze::Active->Arena->GetTransform().FindDescendant("Weak")) << "and gone for good";
}

TEST_F(MazeWorldTest, ALostFightCostsNoLevelAndAnOpenInteractionLocksTheHero) {
    Enter();
    Saved().SetHeroPosition({4, 0});
    Enter();
    // Has to be set before the interaction begins, because Interact reads it right after storing
    // the callback.
    Guard("Strong")->HoldsTheHero = true;
    Hero().TryInteractWith(Guard("Strong"));
    EXPECT_EQ(Guard("Strong")->Fights, 1);
    EXPECT_FALSE(Hero().CanInteract());
    EXPECT_FALSE(Hero().TryMoveTo({0, 0})) << "taps do nothing during an interaction";
    // Level 1 against 5 is a loss. The callback still has to free the hero, although neither its
    // level nor the saved cell changes.
    Guard("Strong")->Finish();
    EXPECT_TRUE(Hero().CanInteract());
    EXPECT_EQ(Hero().Level(), 1);
    EXPECT_FALSE(Saved().IsCellVisited({5, 0}));
}

TEST_F(MazeWorldTest, EquipmentIsWornOnlyWhenBetterButAlwaysAddsItsLevels) {
    Enter();
    Ref<EquipmentItemConfig> hat = New<EquipmentItemConfig>();
    hat->Class = EquipmentClass::Helmet;
    // The start level 1 plus 4 plus 2 gives 7. The second hat is weaker than the worn one and
    // stays off, yet its two levels count.
    Hero().AddEquip(hat, 4);
    Hero().AddEquip(hat, 2);
    EXPECT_EQ(Hero().Level(), 7);
    EXPECT_EQ(Saved().HeroEquip().Find(EquipmentClass::Helmet)->Level, 4);
    int changes = 0;
    const Subscription subscription = Hero().OnLevelChanged.Add([&] { changes += 1; });
    Hero().SetLevel(7);
    EXPECT_EQ(changes, 0) << "the same level raises nothing";
    Hero().OnLevelChanged.Remove(subscription);
}

// --- The level-up button ---------------------------------------------------------------------------------------

TEST_F(MazeWorldTest, TheLevelUpButtonTurnsCoinsIntoLevelsAndReportsIt) {
    Localization::LoadAtOnce();
    Enter();
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const Handle<MazeLevelUpButton> button = SpawnWith<MazeLevelUpButton>(R"({ "Template": "UI/Kit/YellowButton",
        "MazeLevelUpButton": { "Button": ".:Button", "CoinsText": "Coins:Text", "LevelUpsText": "Label:Text" },
        "Children": [ { "Name": "Coins", "Template": "UI/Kit/Label" } ] })");
    button->Refresh();
    // The second number is how many coins the next purchase takes: 1 while there are none, 10 once
    // there are 23.
    EXPECT_EQ(button->CoinsText->GetText(), "0/1");
    Saved().AddCoins(23);
    button->Refresh();
    EXPECT_EQ(button->CoinsText->GetText(), "23/10");
    // Spends 10 of the 23 coins for ten levels, which takes the hero from 1 to 11 and leaves 13.
    button->LevelUp();
    EXPECT_EQ(Hero().Level(), 11);
    EXPECT_EQ(Saved().Coins(), 13);
    // There is no Refresh in between, so LevelUp has to update the label itself.
    EXPECT_EQ(button->CoinsText->GetText(), "13/10");
    const std::vector<Json> sent = analytics->Sent("MazeLevelUp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Amount"].AsInteger(), 10);
    EXPECT_EQ(sent[0]["NewLevel"].AsInteger(), 11);
    EXPECT_EQ(sent[0]["BoughtCookie"].AsInteger(), 0);
    Hero().InteractLocker.Lock("Test");
    // The 13 coins would be enough for another ten levels, so an unchanged balance shows that the
    // lock refused the purchase.
    button->LevelUp();
    EXPECT_EQ(Saved().Coins(), 13) << "nothing while the hero is busy";
}

// --- Attack effects ---------------------------------------------------------------------------------------------

TEST_F(MazeWorldTest, ALungeWithoutPhaseTimesOrDirectionStillStrikesAndEnds) {
    Enter();
    // Three phases of 0 seconds have to pass within the two frames below. Dividing by such a time
    // would give no usable position, which the last check would notice.
    const Handle<MazeAttackEffectPlayer> player = SpawnWith<MazeAttackEffectPlayer>(
        R"({ "MazeAttackEffectPlayer": { "AttackBackTime": 0, "AttackHitTime": 0, "AttackReturnTime": 0 } })");
    const Handle<SceneObject> target = Spawn(R"({ "Name": "Target" })");
    // Target and hero share one position, so the vector between them is zero and cannot be
    // normalised into a direction.
    target->GetTransform().SetPosition(Hero().GetTransform().Position());
    int hits = 0;
    bool completed = false;
    player->PlayHeroAttack(target->GetTransform(), {}, [&] { hits += 1; }, [&] { completed = true; });
    RunFrames(2);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Hero().GetTransform().Position().XY(), (Vector2{1, 1})) << "no direction: the hero stays in place";
}

TEST_F(MazeWorldTest, ATargetGoneBeforeTheStrikeIsNotHitButTheAttackStillEnds) {
    Enter();
    // The hero draws back for 0.5 seconds and the target is destroyed at 0.2, so it is gone when
    // the strike is due. The end must still be reported, or a caller that waits for it would wait
    // forever.
    const Handle<MazeAttackEffectPlayer> player =
        SpawnWith<MazeAttackEffectPlayer>(R"({ "MazeAttackEffectPlayer": { "AttackBackTime": 0.5 } })");
    const Handle<SceneObject> target = Spawn(R"({ "Name": "Target", "Position": [5, 1] })");
    int hits = 0;
    bool completed = false;
    player->PlayHeroAttack(target->GetTransform(), {}, [&] { hits += 1; }, [&] { completed = true; });
    RunSeconds(0.2f);
    Destroy(target);
    RunSeconds(1);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(completed);
}

// --- Conditions -------------------------------------------------------------------------------------------------

TEST_F(MazeWorldTest, ConditionsReadTheSavedMazeAlsoOfOtherArenas) {
    Enter();
    MazeCellClearedCondition far;
    far.AnchorId = "Far";
    EXPECT_FALSE(far.IsMet());
    // Visited cells belong to the arena whose index is set, so the index goes to 1 for the mark
    // and back to 0 before the check. Far is anchored at (1, 1) in that arena.
    Saved().SetArenaIndex(1);
    Saved().MarkCellVisited({1, 1});
    Saved().SetArenaIndex(0);
    EXPECT_TRUE(far.IsMet()) << "cleared in its own arena while another is loaded";
    MazeCellClearedCondition nowhere;
    nowhere.AnchorId = "Nowhere";
    EXPECT_FALSE(nowhere.IsMet());
    MazeStashRevealedCondition stash;
    stash.AnchorId = "Weak";
    EXPECT_FALSE(stash.IsMet());
    // Two anchors carry the id Weak and the first one counts, at (3, 0) in arena 0. Marking (2,
    // 2), the cell of the other, would not meet the condition.
    Saved().MarkStashRevealed({3, 0});
    EXPECT_TRUE(stash.IsMet());
    MazeArenaVisitedCondition visited;
    EXPECT_TRUE(visited.IsMet());
    // The cell marked in arena 1 above does not make that arena visited. Index 7 lies past the
    // event's three arenas and has to read as not visited too.
    visited.ArenaIndex = 1;
    EXPECT_FALSE(visited.IsMet());
    visited.ArenaIndex = 7;
    EXPECT_FALSE(visited.IsMet());
    MazeEntityCollectedCondition doors;
    doors.Entity = MazeCollectEntityType::Door;
    EXPECT_FALSE(doors.IsMet());
    // No door has been collected, so the default count is not reached, while a count of 0 is met
    // from the start.
    doors.Count = 0;
    EXPECT_TRUE(doors.IsMet());
}

TEST_F(MazeWorldTest, EmptyEntriesCountAsMetInTheListsAndNegateToFalse) {
    // Nothing is collected in a new profile, so the default count is unmet and a count of 0 is
    // met. That gives two fixed answers to combine, without a world.
    Ref<MazeEntityCollectedCondition> unmet = New<MazeEntityCollectedCondition>();
    Ref<MazeEntityCollectedCondition> met = New<MazeEntityCollectedCondition>();
    met->Count = 0;
    MazeAllCondition all;
    MazeAnyCondition any;
    MazeNotCondition negation;
    EXPECT_TRUE(all.IsMet());
    // An empty list counts as met here too, although a plain search for a met entry would find
    // none in it.
    EXPECT_TRUE(any.IsMet());
    EXPECT_FALSE(negation.IsMet());
    all.Conditions = {nullptr, met};
    EXPECT_TRUE(all.IsMet());
    all.Conditions.push_back(unmet);
    EXPECT_FALSE(all.IsMet());
    any.Conditions = {unmet};
    EXPECT_FALSE(any.IsMet());
    // The null entry alone turns the result, as the condition beside it stays unmet.
    any.Conditions.push_back(nullptr);
    EXPECT_TRUE(any.IsMet());
    negation.Condition = unmet;
    EXPECT_TRUE(negation.IsMet());
    EXPECT_TRUE(MazeConditionExtensions::IsMetOrEmpty(nullptr));
}

// --- The camera -------------------------------------------------------------------------------------------------

/// The world with the scene's own cameras, handed over by a launcher that never starts the scene by itself.
class MazeCameraTest : public MazeWorldTest {
protected:
    // The inactive launcher is just a carrier for the camera reference, which has to be set before
    // Enter hands the launcher to Maze::Create. The frames at the end let the cameras settle
    // before a test looks at them.
    MazeCamera& EnterWithCamera() {
        const Handle<SceneObject> cameras = Spawn(R"({ "Template": "Maze/Camera" })");
        const Handle<MazeLauncher> launcher =
            Spawn(R"({ "Active": false, "MazeLauncher": {} })")->GetComponent<MazeLauncher>();
        launcher->Camera =
            cameras->GetTransform().FindDescendant("MainCamera")->GetSceneObject().GetComponent<MazeCamera>();
        Enter(launcher);
        RunFrames();
        return *Maze::Active->Camera;
    }
};

TEST_F(MazeCameraTest, TheCamerasFollowTheHeroInsideTheArena) {
    MazeCamera& camera = EnterWithCamera();
    // The virtual camera with the higher priority is the one that shows, so switching cameras
    // means exchanging the 1 and the 0.
    EXPECT_EQ(camera.FollowCamera->Priority, 1);
    EXPECT_EQ(camera.ScrollingCamera->Priority, 0);
    EXPECT_EQ(camera.FollowCamera->Follow, Handle<engine::Transform>(Hero().GetTransform()));
    for (const Handle<engine::CameraConfiner>& confiner : camera.Confiners) {
        EXPECT_EQ(confiner->BoundingShape, Maze::Active->Arena->BoundingBox);
    }
    camera.SetScrollingCameraActive();
    // Lies far to the right of the arena and far below it, so the confiner has to hold the view on
    // both axes.
    camera.SetScrollingPosition({500, -500, 0});
    RunSeconds(2);
    const Vector3 shown = camera.CurrentPosition();
    // The bounds end at x 13 and the view is 11.25 wide, so its centre can go no further than 13 -
    // 5.625 = 7.375; the 0.01 allows for rounding. The check on y is looser and just keeps the
    // centre above the lower edge at -1.
    EXPECT_LE(shown.X, 13.0f - 11.25f / 2 + 0.01f) << "the view's right edge stays inside the arena's bounds";
    EXPECT_GE(shown.Y, -1.0f);
}

TEST_F(MazeCameraTest, AFocusGlidesThereWithTheHeroAndTheCameraLocked) {
    MazeCamera& camera = EnterWithCamera();
    bool arrived = false;
    // Both locks close within this call, before a frame has run, so no input can slip in ahead of
    // the glide.
    camera.FocusOn({6, 3, 0}, [&] { arrived = true; });
    EXPECT_TRUE(camera.CameraLocker.IsLocked());
    EXPECT_FALSE(Hero().CanInteract());
    camera.SetFollowCameraActive();
    EXPECT_EQ(camera.ScrollingCamera->Priority, 1) << "no switching while locked";
    // The callback fails the test if it is ever called, so a focus during another one must be
    // dropped, not queued.
    camera.FocusOn({0, 0, 0}, [] { FAIL() << "a second focus while locked"; });
    RunSeconds(0.6f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(camera.CameraLocker.IsLocked());
    EXPECT_TRUE(Hero().CanInteract());
    EXPECT_EQ(camera.ScrollingCamera->GetTransform().Position().XY(), (Vector2{6, 3}));
}

TEST_F(MazeCameraTest, AFlickCoastsAndStopsOnceSlow) {
    MazeCamera& camera = EnterWithCamera();
    camera.SetScrollingCameraActive();
    camera.PrepareForScrolling({270, 480});
    for (int frame = 0; frame < 10; ++frame) {
        // The finger goes 8 to the left per frame, from 270 to 198. A frame runs after each step,
        // so that the drag takes time and has a speed.
        camera.ProcessScrolling({270.0f - 8.0f * static_cast<float>(frame), 480});
        RunFrames();
    }
    camera.OnFinishScrolling();
    EXPECT_GT(camera.Velocity().X, 1.0f) << "dragged left, the view moves right";
    RunSeconds(4);
    // Asks for exactly 0: the coasting has to be cut off at some point, as a speed that merely
    // fades would leave a small rest.
    EXPECT_EQ(camera.Velocity().SqrMagnitude(), 0.0f);
}

}

TEST_F(MazeCameraTest, AShortTouchIsATapAndASecondFingerNeverDisturbsADrag) {
    MazeCamera& camera = EnterWithCamera();
    const Handle<MazeInput> input = SpawnWith<MazeInput>(R"({ "MazeInput": { "ScrollThreshold": 24 } })");
    int gestures = 0;
    const Subscription counting = MazeInput::OnGestureStarted.Add([&] { gestures += 1; });
    engine::Finger first{.Id = 1, .Position = {270, 480}, .StartPosition = {270, 480}};
    engine::Touch::OnFingerDown().Raise(first);
    // A move of 15 stays under the threshold of 24, so lifting the finger makes this a tap.
    first.Position = {285, 480};
    engine::Touch::OnFingerMove().Raise(first);
    engine::Touch::OnFingerUp().Raise(first);
    EXPECT_EQ(gestures, 1);
    EXPECT_EQ(camera.FollowCamera->Priority, 1) << "a tap leaves the follow camera on";
    EXPECT_FALSE(camera.IsScrolling());

    first.Position = first.StartPosition;
    engine::Touch::OnFingerDown().Raise(first);
    // Now 70 from the start position, well past the threshold.
    first.Position = {200, 480};
    engine::Touch::OnFingerMove().Raise(first);
    EXPECT_EQ(camera.ScrollingCamera->Priority, 1) << "past the threshold the touch scrolls";
    // The first finger is still down, and the Id is what tells the two apart.
    const engine::Finger second{.Id = 2, .Position = {100, 100}, .StartPosition = {100, 100}};
    engine::Touch::OnFingerDown().Raise(second);
    engine::Touch::OnFingerUp().Raise(second);
    EXPECT_EQ(gestures, 2) << "the second finger starts no gesture";
    EXPECT_TRUE(camera.IsScrolling()) << "nor does its lift end the drag";
    engine::Touch::OnFingerUp().Raise(first);
    EXPECT_FALSE(camera.IsScrolling());
    // The event is static and the callback refers to a local counter, so it has to be taken off
    // before the test ends.
    MazeInput::OnGestureStarted.Remove(counting);
    Destroy(input->GetSceneObject());
}

}
