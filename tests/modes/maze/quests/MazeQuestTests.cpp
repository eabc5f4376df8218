/*
 * Drives quests through a live maze world and checks both the saved state and the running quest
 * objects. A test adds its quests as JSON, starts the maze, then changes what objectives look at:
 * visited cells, revealed stashes, kills and collected entities. Marking a cell in the component
 * does not move a quest by itself, so tests call CheckQuestObjectives afterwards. Starting a quest
 * makes that check too, which is why some quests advance or finish inside StartQuest.
 */
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/objects_fixture/MazeWorldTest.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {
namespace {

/// Quests of every objective kind over an arena whose anchors stand on the road.
class MazeQuestTest : public MazeWorldTest {
protected:
    // Runs after the base constructor and replaces its empty anchors. QuestEnemy1 stands three
    // times, twice in arena 0 and once in arena 1, which is where the total of 3 in the anchored
    // enemies test comes from.
    MazeQuestTest() {
        UseAnchors(0, R"([
            { "Id": "Gate", "Types": ["Door"], "Cell": [3, 0] },
            { "Id": "Giver", "Types": ["Npc"], "Cell": [1, 0] },
            { "Types": ["QuestEnemy1"], "Cell": [5, 0] },
            { "Types": ["QuestEnemy1"], "Cell": [6, 0] } ])");
        UseAnchors(1, R"([ { "Types": ["QuestEnemy1"], "Cell": [2, 0] } ])");
    }

    // The lookup is dereferenced unchecked, so the quest must already be in the world.
    static Ref<MazeQuest> QuestOf(int id) { return *World().QuestsById.Find(id); }
    static int IndexOf(int id) { return Component().GetQuestObjectiveIndex(id); }
    // Needs an active objective; a quest that is ready to complete has none.
    static std::string TextOf(int id) { return QuestOf(id)->ActiveObjective->GetText(); }
};

// The Gate cell is visited before the quest starts and arena 0 is the current one, so objectives 0
// and 1 pass at once and the index stops at 2. Revealing the cell meets the last one. Completing
// the quest puts the index at 4, one beyond the 3 that would merely mean all three objectives are
// done.
TEST_F(MazeQuestTest, TakenQuestPassesEveryObjectiveTheWorldAlreadyMeets) {
    AddQuest(R"({ "Id": 7, "Objectives": [
        { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" },
        { "$type": "MazeEnterArenaObjectiveData", "ArenaIndex": 0 },
        { "$type": "MazeRevealCellObjectiveData", "AnchorId": "Gate" } ] })");
    StartMaze();
    Component().MarkCellVisited({3, 0});
    int changes = 0;
    World().OnQuestsChanged.Add([&changes] { ++changes; });

    World().StartQuest(7, 0, {1, 0}, false);

    EXPECT_EQ(IndexOf(7), 2);
    // A lower bound, so the test does not fix how many notifications one start sends.
    EXPECT_GE(changes, 2);
    World().StartQuest(7, 0, {1, 0}, false);
    EXPECT_EQ(IndexOf(7), 2) << "Starting it again changes nothing";

    Component().MarkStashRevealed({3, 0});
    World().CheckQuestObjectives();
    EXPECT_TRUE(World().IsQuestReadyToComplete(7));
    EXPECT_FALSE(QuestOf(7)->ActiveObjective);

    World().CompleteQuest(7);
    EXPECT_EQ(IndexOf(7), 4);
    EXPECT_TRUE(QuestOf(7)->IsQuestCompleted());
}

TEST_F(MazeQuestTest, KillEnemiesCountsOnlyWhileActiveAndNeverPastItsCount) {
    AddQuest(R"({ "Id": 1, "Objectives": [
        { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" },
        { "$type": "MazeKillEnemiesObjectiveData", "Count": 2, "Text": "maze.quest.beat_ghouls" } ] })");
    StartMaze();
    World().StartQuest(1, 0, {1, 0}, false);

    World().OnEnemyKilled();
    EXPECT_EQ(Component().GetQuestProgressValue(1), 0) << "Not yet the active objective";

    Component().MarkCellVisited({3, 0});
    World().CheckQuestObjectives();
    // Four kills against a count of 2: progress stops at 2. The objective stays active, and its
    // text readable, until CheckQuestObjectives moves the quest on.
    for (int kill = 0; kill < 4; ++kill) {
        World().OnEnemyKilled();
    }
    EXPECT_EQ(Component().GetQuestProgressValue(1), 2);
    EXPECT_EQ(TextOf(1), "Beat ghouls: 2/2");
    World().CheckQuestObjectives();
    EXPECT_TRUE(World().IsQuestReadyToComplete(1));
}

// Unlike kills, collected entities are counted for the whole maze, so the treasure taken before
// the quest started already reads 1/3.
TEST_F(MazeQuestTest, CollectCountsEntitiesTakenBeforeAndCapsItsText) {
    AddQuest(R"({ "Id": 2, "Objectives": [
        { "$type": "MazeCollectTreasureObjectiveData", "Count": 3, "Text": "maze.quest.dig_treasure" } ] })");
    StartMaze();
    World().OnEntityCollected(MazeCollectEntityType::Treasure);
    World().StartQuest(2, 0, {1, 0}, false);
    EXPECT_EQ(TextOf(2), "Dig up buried treasure: 1/3");

    // Four more make five in all, but the text stops at 3/3.
    for (int more = 0; more < 4; ++more) {
        World().OnEntityCollected(MazeCollectEntityType::Treasure);
    }
    EXPECT_EQ(TextOf(2), "Dig up buried treasure: 3/3");
    World().CheckQuestObjectives();
    EXPECT_TRUE(World().IsQuestReadyToComplete(2));
}

TEST_F(MazeQuestTest, KillAnchoredEnemiesCountsTheirCellsInEveryArena) {
    AddQuest(
        R"({ "Id": 3, "Objectives": [ { "$type": "MazeKillAnchoredEnemiesObjectiveData", "Text": "maze.quest.beat_ghouls" } ] })");
    // No anchor has the type QuestEnemy3, so there are zero enemies to beat and the first
    // objective passes immediately. The second names an anchor that does not exist, which holds
    // the quest at index 1.
    AddQuest(R"({ "Id": 4, "Objectives": [
        { "$type": "MazeKillAnchoredEnemiesObjectiveData", "Type": "QuestEnemy3" },
        { "$type": "MazeClearCellObjectiveData", "AnchorId": "Nowhere" } ] })");
    StartMaze();
    World().StartQuest(3, 0, {1, 0}, false);
    World().StartQuest(4, 0, {1, 0}, false);
    EXPECT_EQ(TextOf(3), "Beat ghouls: 0/3");
    EXPECT_EQ(IndexOf(4), 1) << "A type without anchors is met at once; an unknown anchor never";

    // A beaten enemy is recognised by its visited cell. These two belong to the current arena, so
    // the count reaches 2 of 3.
    Component().MarkCellVisited({5, 0});
    Component().MarkCellVisited({6, 0});
    World().CheckQuestObjectives();
    EXPECT_EQ(TextOf(3), "Beat ghouls: 2/3");
    EXPECT_FALSE(World().IsQuestReadyToComplete(3)) << "The third stands in the other arena";
}

TEST_F(MazeQuestTest, TakeQuestObjectiveWaitsForTheOtherQuest) {
    // Quest 6 is added first, so its asset name is registered by the time quest 5, which refers to
    // it, is parsed.
    AddQuest(R"({ "Id": 6, "Objectives": [ { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" } ] })");
    AddQuest(
        R"({ "Id": 5, "Objectives": [ { "$type": "MazeTakeQuestObjectiveData", "AnchorId": "Giver", "TargetQuest": "Maze/Tests/Quest6" } ] })");
    StartMaze();
    World().StartQuest(5, 0, {1, 0}, false);
    EXPECT_EQ(IndexOf(5), 0);
    Vector3 focus;
    ASSERT_TRUE(World().TryGetFocusPosition(QuestOf(5)->GetFocusTarget(), focus));
    // Cell (1, 0) has its centre at 2 * 1 + 1 = 3 across and 1 up.
    EXPECT_EQ(focus, (Vector3{3, 1, 0})) << "The giver's anchor";

    // Starting quest 6 is enough to finish quest 5's objective; the test makes no check of its
    // own.
    World().StartQuest(6, 0, {2, 0}, false);
    EXPECT_TRUE(World().IsQuestReadyToComplete(5));
}

TEST_F(MazeQuestTest, QuestWithoutReturnCompletesItselfAndRevealsItsGiver) {
    AddQuest(R"({ "Id": 8 })");
    StartMaze();
    std::vector<int> completed;
    // The listener is added before the start because a quest without objectives completes inside
    // StartQuest.
    World().OnQuestCompletedWithoutReturn.Add([&completed](std::int32_t id) { completed.push_back(id); });

    World().StartQuest(8, 0, {4, 0}, true);

    EXPECT_TRUE(QuestOf(8)->IsQuestCompleted());
    EXPECT_TRUE(Component().IsStashRevealed(0, {4, 0}));
    EXPECT_EQ(completed, std::vector<int>{8});
}

// Hero quests are taken by the world itself, with no StartQuest call. The Gate is unvisited, so
// quest 11 has work left and the hero announces it; while that balloon is up, quest 12 is held
// back.
TEST_F(MazeQuestTest, HeroQuestSpeaksOnceAndTheNextWaitsForTheBalloon) {
    AddQuest(R"({ "Id": 11, "HeroSpeech": "maze.hero.hear_cries",
                  "Objectives": [ { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" } ] })",
             true);
    AddQuest(R"({ "Id": 12, "HeroSpeech": "maze.hero.titan_ahead",
                  "Objectives": [ { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" } ] })",
             true);
    StartMaze();

    EXPECT_TRUE(World().HasQuest(11));
    EXPECT_FALSE(World().HasQuest(12)) << "One speech at a time";
    EXPECT_TRUE(World().Hero->IsSpeechVisible());
    // Arena -1 marks a quest that no one on the map gave.
    EXPECT_EQ(Component().GetQuestGiver(11).first, -1);
}

TEST_F(MazeQuestTest, HeroQuestAlreadyDoneIsTakenSilentlyAndCompletes) {
    // A count of 0 is met from the start, so the quest completes without its speech. With no
    // balloon to wait for, quest 14 can follow at once.
    AddQuest(R"({ "Id": 13, "HeroSpeech": "maze.hero.hear_cries",
                  "Objectives": [ { "$type": "MazeKillEnemiesObjectiveData", "Count": 0 } ] })",
             true);
    AddQuest(
        R"({ "Id": 14, "StartCondition": { "$type": "MazeQuestCompletedCondition", "Quest": "Maze/Tests/Quest13" } })",
        true);
    StartMaze();

    EXPECT_TRUE(QuestOf(13)->IsQuestCompleted());
    EXPECT_FALSE(World().Hero->IsSpeechVisible());
    EXPECT_TRUE(World().HasQuest(14)) << "Its start condition, quest 13 completed, held in the same check";
}

TEST_F(MazeQuestTest, QuestsComeBackFromTheSavedMaze) {
    AddQuest(R"({ "Id": 9, "Objectives": [
        { "$type": "MazeKillEnemiesObjectiveData", "Count": 3 }, { "$type": "MazeClearCellObjectiveData", "AnchorId": "Gate" } ] })");
    StartMaze();
    World().StartQuest(9, 0, {1, 0}, false);
    World().OnEnemyKilled();
    RestartMaze();

    // An ASSERT, since QuestOf below would dereference a failed lookup. The one kill out of three
    // survives because the profile outlives the scene.
    ASSERT_TRUE(World().HasQuest(9));
    EXPECT_EQ(Component().GetQuestProgressValue(9), 1);
    EXPECT_TRUE(QuestOf(9)->ActiveObjective);
}

// Anchors with an order go first, lowest number first, whatever their arena: order 1 in arena 1
// beats order 2 in arena 0. Among anchors without one, distance from the hero decides, so cell 2
// beats cell 8.
TEST_F(MazeQuestTest, FocusFindsOrderedAnchorsFirstThenTheNearestAndTeleportsTowardsOtherArenas) {
    UseAnchors(0, R"([
        { "Types": ["Treasure"], "Cell": [8, 0] },
        { "Types": ["Treasure"], "Cell": [2, 0] },
        { "Types": ["Titan"], "Cell": [7, 0], "Order": 2 },
        { "Types": ["Teleport"], "Cell": [9, 0], "TeleportMode": "ToNextArena" } ])");
    UseAnchors(1,
               R"([ { "Types": ["Titan"], "Cell": [3, 0], "Order": 1 }, { "Types": ["Survivor"], "Cell": [4, 0] } ])");
    StartMaze();
    int arena = -1;
    Vector2Int cell;

    ASSERT_TRUE(World().TryFindNearestAnchorByTypes({MazeAnchorType::Titan}, arena, cell));
    EXPECT_EQ(arena, 1) << "Order 1 wins even in another arena";
    Component().MarkStashRevealed({0, 0});
    ASSERT_TRUE(World().TryFindNearestAnchorByTypes({MazeAnchorType::Treasure}, arena, cell));
    EXPECT_EQ(cell, (Vector2Int{2, 0})) << "The nearer of the two, seen from the hero on (0, 0)";

    Vector3 position;
    // The only Survivor is in arena 1, so from arena 0 the focus falls on the teleport at cell (9,
    // 0), whose centre is at 2 * 9 + 1 = 19.
    ASSERT_TRUE(World().TryGetFocusPosition(MazeObjectiveTarget::ByTypes({MazeAnchorType::Survivor}), position));
    EXPECT_EQ(position, (Vector3{19, 1, 0})) << "The teleport to the next arena";
    // A location in arena -1, the value a hero quest has for its giver, yields no focus.
    EXPECT_FALSE(World().TryGetFocusPosition(MazeObjectiveTarget::ByLocation(-1, {0, 0}), position));
}

}
}
