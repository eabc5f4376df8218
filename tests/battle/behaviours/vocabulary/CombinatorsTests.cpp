/*
 * Checks the actions that wrap other actions: which inner actions run, how often and on which
 * units. Tests apply such an action to a unit and compare the shared trace, to which NoteA adds
 * "a" and NoteB adds "b". Taking the trace also clears it, so a check sees just what ran since the
 * last one.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/vocabulary/actions/Combinators.h"
#include "battle/behaviours/vocabulary/actions/EachEnemy.h"
#include "battle/fixture/Scripted.h"

namespace game {

namespace {

using CombinatorsTest = VocabularyTest;

TEST_F(CombinatorsTest, DecideWhatRunsAndOnWhom) {
    Unit& first = SpawnEnemy({3, 0});
    SpawnEnemy({5, 0});
    SpawnEnemy({15, 0});
    // A Count of 2.5 runs three times and a negative one not at all. A missing Condition lets the
    // action through, and nulls in SelectRandom are passed over. EachEnemy leaves out the unit it
    // is applied to unless ExcludeSelf is false, hence two of the three enemies and then all
    // three.
    const struct {
        const char* Kind;
        const char* Fields;
        const char* Trace;
    } cases[] = {
        {"List", R"("Actions": ["NoteA", "Empty", ["NoteB", "NoteA"]])", "aba"},
        {"Repeat", R"("Action": "NoteA", "Count": 2.5)", "aaa"},
        {"Repeat", R"("Action": "NoteA", "Count": -1)", ""},
        {"ByCondition", R"("Action": "NoteA")", "a"},
        {"ByCondition", R"("Condition": "Hero", "Action": "NoteA")", ""},
        {"IfElse", R"("If": "NoteA", "Else": "NoteB")", "a"},
        {"IfElse", R"("Condition": "Hero", "If": "NoteA", "Else": "NoteB")", "b"},
        {"SelectRandom", R"("Actions": [null, "NoteB", null])", "b"},
        {"SelectRandom", R"("Actions": [null])", ""},
        {"InRange", R"("Range": 4, "Action": "NoteA")", "a"},
        {"EachEnemy", R"("Action": "NoteA")", "aa"},
        {"EachEnemy", R"("Action": "NoteA", "ExcludeSelf": false)", "aaa"},
        {"EachEnemyAbort", R"("Id": "Unknown")", ""},
        {"HeroExplosionActions", R"("FireAction": "NoteA")", ""},
        {"HeroExplosionActions", R"("FireAction": "NoteA", "Chance": 100)", "a"},
        {"ApplyToHero", R"("Action": "NoteA")", "a"},
    };
    for (const auto& [kind, fields, trace] : cases) {
        Apply(kind, fields, first);
        EXPECT_EQ(TakeTrace(), trace) << kind << fields;
    }
    // Relies on ApplyToHero being the last row: it was applied to an enemy, yet the unit noted is
    // the hero.
    EXPECT_TRUE(NotedUnit == &TheHero());
}

TEST_F(CombinatorsTest, CooldownsOfOneIdAreShared) {
    Unit& enemy = SpawnEnemy({3, 0});
    const auto attempt = [&] {
        Apply("WithCooldown", R"("TimerId": "Bite", "Action": "NoteA")", enemy);
        Apply("WithCooldown", R"("TimerId": "Bite", "Action": "NoteB")", enemy);
        return TakeTrace();
    };
    EXPECT_EQ(attempt(), "a");
    StepSeconds(0.9f);
    EXPECT_EQ(attempt(), "");
    // At 1.1 seconds after the first run the timer is free again, so the refused calls at 0.9 did
    // not restart it.
    StepSeconds(0.2f);
    EXPECT_EQ(attempt(), "a");
}

TEST_F(CombinatorsTest, EachEnemyFollowsNewUnitsUntilReplacedOrAborted) {
    Apply("EachEnemy", R"("Action": "NoteA", "RepeatForNewUnits": true, "Id": "Curse")", TheHero());
    SpawnEnemy({3, 0});
    // The same Id replaces the first follower: NoteB runs at once for the enemy already there,
    // then alone for the next one.
    Apply("EachEnemy", R"("Action": "NoteB", "RepeatForNewUnits": true, "Id": "Curse")", TheHero());
    SpawnEnemy({5, 0});
    Apply("EachEnemyAbort", R"("Id": "Curse")", TheHero());
    SpawnEnemy({7, 0});
    EXPECT_EQ(TakeTrace(), "abb");

    Apply("EachEnemy", R"("Action": "NoteA", "RepeatForNewUnits": true)", TheHero());
    SpawnEnemy({9, 0});
    EXPECT_EQ(TakeTrace(), "aaa");
    EXPECT_TRUE(TakeError("EachEnemy requires Id if RepeatForNewUnits!"));
}

TEST_F(CombinatorsTest, FanOutsSkipUnitsThatCameOrLeftMeanwhile) {
    // Destroys the enemies and spawns two others while the fan-out is still under way. The loop
    // walks a copy of the list, as destroying units may change the original.
    const auto replaceAll = New<Scripted::Action>([](Unit&, const UnitActionContext&) {
        Trace += "a";
        for (const Ref<Unit>& enemy : std::vector(TheBattle().Enemies)) {
            TheBattle().DestroyUnit(*enemy);
        }
        SpawnEnemy({3, 0});
        SpawnEnemy({5, 0});
    });
    const auto each = New<UnitActions::EachEnemy>();
    each->Action = replaceAll;
    const auto inRange = Parse<UnitActions::InRange>(R"({"Range": 10, "Action": "Empty"})");
    inRange->Action = replaceAll;

    SpawnEnemy({3, 0});
    SpawnEnemy({5, 0});
    each->Apply(TheHero(), {});
    inRange->Apply(TheHero(), {});
    EXPECT_EQ(TakeTrace(), "aa");
}

TEST_F(CombinatorsTest, FlatteningGoesDepthFirst) {
    // The space after each leaf shows that the nested list was opened up: left whole, it would
    // give "a bb a ".
    for (const auto& leaf :
         UnitActions::Utils::FlattenActions(Parse<IUnitAction>(R"(["NoteA", ["NoteB", "NoteB"], "NoteA"])"))) {
        leaf->Apply(TheHero(), {});
        Trace += " ";
    }
    EXPECT_EQ(TakeTrace(), "a b b a ");
}

}

}
