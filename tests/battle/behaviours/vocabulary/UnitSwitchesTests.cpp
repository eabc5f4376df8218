/*
 * Switches unit and battle behaviour on and off through actions and looks at the outcome after
 * some time: distance walked, size, health left, animator state, chosen target, or flags on the
 * hero's ultimate. Several tests depend on set-up order, since landscape, templates or targets
 * must be in place before the battle or the units that use them. Timings are chosen to fall on
 * either side of a limit, so changing a step length can change what a test proves.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitSpriteHighlighter.h"
#include "battle/units/unit/BlinkEffect.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/scene/Templates.h"
#include "presentation/audio/Music.h"

namespace game {

namespace {

using UnitSwitchesTest = VocabularyTest;

TEST_F(UnitSwitchesTest, DecideWhetherAWalkerGetsAnywhere) {
    // A free walker covers about 1 unit in the half second, from 10 to 9. In the lists order
    // counts: IgnoreVelocity comes before Freeze, so the freeze finds itself ignored. A speed
    // change of -100 percent leaves no speed at all.
    const std::pair<const char*, bool> cases[] = {
        {R"("Freeze")", false},
        {R"(["Freeze", "Unfreeze"])", true},
        {R"([{"$type": "UnitActions::IgnoreVelocity", "Type": "Freeze"}, "Freeze"])", true},
        {R"("SetObstacle")", false},
        {R"(["SetObstacle", {"$type": "UnitActions::SetObstacle", "IsObstacle": false}])", true},
        {R"({"$type": "UnitActions::SpeedUp", "ToPercent": -100})", false},
    };
    for (const auto& [action, walks] : cases) {
        // Starts a new battle for each row, so that an obstacle or frozen walker from the previous
        // row cannot influence the next.
        StartBattle();
        Unit& walker = SpawnWalker({10, 0});
        ApplyAction(action, walker);
        StepSeconds(0.5f);
        EXPECT_NEAR(walker.Transform->Position.X, walks ? 9 : 10, 0.2f) << action;
    }
}

TEST_F(UnitSwitchesTest, AUnitGrowsAtOnceOrOverHalfASecond) {
    Unit& enemy = SpawnEnemy({5, 0});
    Apply("SizeUpImmediate", R"("AddMultiplier": 1)", enemy);
    Apply("SizeUp", R"("ToPercent": 50)", enemy);
    // Read before any step: the immediate action has already made 1 + 1 = 2, and the gradual one
    // has added nothing yet. Its 50 percent is later added to the multiplier, giving 2.5, and not
    // multiplied with it, which would give 3.
    EXPECT_EQ(enemy.Transform->GetFinalSizeMultiplier(), 2);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(enemy.Transform->GetFinalSizeMultiplier(), 2.5f);
}

TEST_F(UnitSwitchesTest, AnIgnoreWindowSwallowsHitsForAFifthOfASecond) {
    Unit& enemy = SpawnEnemy({5, 0});
    Apply("SetIgnoreDamageAfterHit", R"("IgnoreAllDamageTypes": true)", enemy);
    StepSeconds(1);
    // Hits land at about 0, 0.14 and 0.28 seconds. The first costs a point and opens the window of
    // 0.2, the second is swallowed, and the third counts, so 30 becomes 28. It also shows that a
    // swallowed hit does not restart the window, which would then last until 0.34 and swallow the
    // third.
    for (int hit = 0; hit < 3; ++hit) {
        Hit(enemy, 1);
        StepSeconds(0.14f);
    }
    EXPECT_EQ(enemy.Health->Health, 28);
}

TEST_F(UnitSwitchesTest, ReachTheHighlightTheAnimatorAndTheTree) {
    AddContent("templates/Roarer.json", R"({"UnitView": {"AnimatorAnimations": "."}, "UnitAnimatorAnimation": {},
        "Animator": {"Controller": {"Parameters": {"Angered": "Trigger"},
            "States": {"Walk": {"Transitions": ["Roar if Angered"]}, "Roar": {}}}}})");
    Unit& enemy = SpawnEnemy({5, 0}, R"({"View": "Roarer",
        "Components": [{"$type": "ExecutorSetup::Creator", "Name": "Note", "Executor": {"$type": "NotePosition"}}]})");
    Apply("Blink", "", enemy);
    EXPECT_TRUE(Cast<UnitSpriteHighlighter>(enemy.Highlight)->BlinkEffect->IsBlinking());

    Apply("AnimatorTrigger", R"("Trigger": "Angered")", enemy);
    Apply("AnimatorTrigger", R"("Trigger": "Angered")", TheHero());
    Step(2);
    EXPECT_TRUE(enemy.Transform->Body->GetComponentInChildren<Animator>()->CurrentState().IsName("Roar"));

    Apply("PauseBehaviourTree", R"("Pause": true)", TheHero());
    // The tree runs the executor set up under the name "Note", so both names must agree. It is
    // paused before its first step, hence the empty trace; the action without fields resumes it,
    // and without Repeat it leaves one "x".
    enemy.Transform->SetBehaviourTree(Parse<BehaviourTree>(
        R"({"Repeat": false, "Root": {"$type": "Tasks::Actions::RunExecutor", "ExecutorSetupId": "Note"}})"));
    Apply("PauseBehaviourTree", R"("Pause": true)", enemy);
    Step(2);
    EXPECT_EQ(TakeTrace(), "");
    Apply("PauseBehaviourTree", "", enemy);
    Step(2);
    EXPECT_EQ(TakeTrace(), "x");
}

TEST_F(UnitSwitchesTest, ATriggerOfTheLevelLaterTeleportsWhoeverPassedAGate) {
    // Entering the zone only registers the teleport with "Alarm". That trigger fires later,
    // between the checks at 0.8 and 1.2 seconds, and then moves the hero to "Cell". The landscape
    // has to be given before StartBattle.
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [{"Name": "Cell", "Position": [-7, 4]},
        {"Name": "Alarm", "ActivateUnitActionTrigger": {"Condition": 1}},
        {"Template": "Props/Zone", "OnTriggerEnterExitRunExecutor": {"EnterExecutor": {
            "$type": "UnitActionInSelectedUnitsExecutor", "Selector": "Hero", "Action": {
                "$type": "UnitActions::RegisterInActivateUnitActionTrigger", "Trigger": "Alarm",
                "Action": {"$type": "UnitActions::Teleport", "Destination": "Cell"}}}}}]})");
    StartBattle();
    StepSeconds(0.8f);
    EXPECT_EQ(TheHero().Transform->Position, Vector2());
    StepSeconds(0.4f);
    EXPECT_EQ(TheHero().Transform->Position, Vector2(-7, 4));
}

TEST_F(UnitSwitchesTest, AHerosAgroRangeBeatsANearerDecoy) {
    Unit& decoy = SpawnEnemy({8, 0}, R"({"Type": "Neutral"})");
    Apply("SetAsBatteTarget", "", decoy);
    Apply("SetAgroRangeForHero", R"("AgroRange": 6)", decoy);
    Step();
    // This enemy is 5.5 from the hero, inside the range of 6, and picks him although the decoy is
    // only 2.5 away. The one at (7, 3) is about 7.6 from the hero, so it takes the decoy.
    const Unit& within = SpawnEnemy({5.5f, 0});
    const Unit& beyond = SpawnEnemy({7, 3});
    Step(2);
    EXPECT_TRUE(within.Target->GetUnit() == &TheHero());
    EXPECT_TRUE(beyond.Target->GetUnit() == &decoy);
}

TEST_F(UnitSwitchesTest, ABubbleDoesNotPassToTheNextUserOfItsBody) {
    Battle::Config->UI.UnitTextBubbleUI = Templates::Load<UnitTextBubbleUI>("UI/Battle/SpeechBubble");
    Unit& talker = SpawnWalker({9, 0});
    Apply("Visual::ShowTextBubble", "", talker);
    Apply("DestroyUnit", "", talker);
    // Spawned straight after the destruction, so it can receive the body just released; a bubble
    // still attached to that body, even an inactive one, would be found here.
    const Unit& next = SpawnWalker({9, 0});
    Step();
    EXPECT_FALSE(next.Transform->Body->GetComponentInChildren<UnitTextBubbleUI>(Inactive::Include));
}

TEST_F(UnitSwitchesTest, ProxiesSteerTheUltimatesAndTheMusic) {
    Spawn(R"({"Template": "Audio/Music"})");
    AddContent("configs/Meteor.json", R"({"$type": "UltimateBonus", "AddAction": "Empty"})");
    Unit& enemy = SpawnEnemy({5, 0});
    const std::pair<std::string, const char*> proxies[] = {
        {"SetNextCollectableUltimateTutorial", ""},
        {"SetCollectableUltimageFirstMythicBonus", ""},
        {"AddCollectableUltimageProbabilityMultiplayerBonus", R"("Rarity": "Epic", "Multiplayer": 2)"},
        {"SkipUltimateDrop", R"("Ultimate": "Meteor")"},
        {"PlayMusic", R"("Clip": "Music/Menu")"},
    };
    // The actions are applied to an enemy, yet the changes appear on the hero's ultimate, the
    // battle and the music.
    for (const auto& [kind, fields] : proxies) {
        Apply("BattleProxy::" + kind, fields, enemy);
    }
    Step(3);
    const BattleUltimate& ultimate = *TheHero().Ultimate;
    EXPECT_TRUE(ultimate.ShowNextCollectedTutorial);
    EXPECT_TRUE(ultimate.FirstMythicBonus);
    EXPECT_EQ(ultimate.CollectableUltimateProbabilityMultiplayers.at(0).Rarity, UltimateRarity::Epic);
    EXPECT_TRUE(TheBattle().SkipDrops.contains("Meteor"));
    EXPECT_TRUE(Music::GetPlayingMusics().at(0).ends_with("Menu"));
}

TEST_F(UnitSwitchesTest, AnInstantKillCheckAsksItsCondition) {
    Apply("Events::OnCheckInstantKill", R"("ApplyInstantKill": "Enemy")", TheHero());
    // The action registers a check with the battle, and its condition is asked about the unit
    // passed to that check, not about the hero it was applied to.
    EXPECT_TRUE(TheBattle().OnCheckInstantKill.at(0)(SpawnEnemy({5, 0})));
    EXPECT_FALSE(TheBattle().OnCheckInstantKill.at(0)(TheHero()));
}

}

}
