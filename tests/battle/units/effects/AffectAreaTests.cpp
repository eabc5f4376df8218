/*
 * Runs areas of effect in a live battle and checks how they sense units, run their actions, move,
 * change size and end. A test first adjusts the shared Config, then calls Create, which takes a
 * trigger from the battle's pool, builds the area and connects the two. Later changes come through
 * actions parsed from JSON and applied straight to the current area, or through stepping the
 * battle. Results are read from counters, from values stored on the area and from the trigger's
 * transform. Some tests let a level object create the area instead and do not call Create.
 */
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/AffectAreaEndTimerUI.h"
#include "battle/units/effects/AffectAreaTimeActions.h"
#include "battle/units/effects/AffectAreaUnitActions.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "support/AllocationCounter.h"

namespace game {

namespace {

/// Counts its runs, as a unit action or as an area action.
class Counter final : public IUnitAction, public IAffectAreaAction {
public:
    int Runs = 0;

    void Apply(Unit&, const UnitActionContext&) override { ++Runs; }
    void Apply(AffectArea&) override { ++Runs; }
};

/// An area of the hero with a radius of 2 around (5, 0), which senses enemies.
class AffectAreaTest : public BattleTest {
protected:
    Ref<Counter> Entries = New<Counter>();
    Ref<Counter> Exits = New<Counter>();
    Ref<Counter> Stays = New<Counter>();
    AffectArea::AreaConfig Config;
    Ref<AffectArea> Area;

    // Nothing is created here, so a test can still change Config before it calls Create. The
    // remaining time of 100 seconds keeps an area from running out during a test that does not
    // shorten it.
    void SetUp() override {
        StartBattle();
        Config.EnterAction = Entries;
        Config.ExitAction = Exits;
        Config.StayAction = Stays;
        Config.StayActionInterval = 0.5f;
        Config.HasRemainTime = true;
        Config.RemainTime = 100;
        Config.BaseSize = Vector3::One;
        Config.HasOwnTrigger = true;
        Config.TriggerPooled = true;
        Config.TargetLayer = AreaLayerType::Enemy;
        _trigger = Templates::Parse(R"({"Layer": "EnemyTrigger", "CircleCollider": {"IsTrigger": true, "Radius": 2},
                                        "CirlceUnitsTrigger": {}})")
                       ->GetComponent<MonoUnitsTrigger>();
    }

    // May be called more than once in a test. Area and Config.Trigger then refer to the newest
    // area, while earlier ones go on living in the battle.
    void Create(Handle<Unit> owner = TheHero()) {
        Config.Trigger = TheBattle().Pool->Get(_trigger);
        Area = AffectArea::Create(owner, {5, 0, 0}, Config);
        // The handler is the area itself, so it can be set only once the area exists.
        Config.Trigger->SetTriggerHandler(Area);
    }

    // Runs the action at once, without waiting for a tick or for the area's stay interval.
    void Apply(std::string_view action) { Parse<IAffectAreaAction>(action)->Apply(*Area); }
    // The base size is one, so 1 means an area without any bonus.
    float Scale() const { return Config.Trigger->GetTransform().LocalScale().X; }

private:
    Handle<MonoUnitsTrigger> _trigger;
};

/// The same by the trigger's reports and by the manual scan.
class AreaSensingTest : public AffectAreaTest, public testing::WithParamInterface<bool> {};

TEST_P(AreaSensingTest, UnitsEnterStayAndLeave) {
    Config.UseCircleManualScan = GetParam();
    Create();
    EXPECT_EQ(Area->IsManualScanActive(), GetParam());
    // Its centre is 2.3 from the middle of an area with radius 2, so it counts as inside through
    // the width of its body. The second enemy, at 2.7, is too far out even so.
    Unit& enemy = SpawnEnemy({7.3f, 0});
    SpawnEnemy({5, 2.7f});
    Step(2);
    // Clears the runs made while the enemy was arriving, so that the next 1.1 seconds at an
    // interval of 0.5 give exactly 2.
    Stays->Runs = 0;
    StepSeconds(1.1f);
    EXPECT_EQ(Entries->Runs, 1);
    EXPECT_EQ(Stays->Runs, 2);

    // Counting begins after the area has run for over a second, so allocations made while it was
    // filling up do not matter. An update with a unit inside must need none.
    const AllocationCounter allocations;
    Area->Update(1);
    EXPECT_EQ(allocations.Count(), 0);

    enemy.Transform->Teleport({12, 0});
    Step(3);
    EXPECT_EQ(Exits->Runs, 1);
    EXPECT_TRUE(Area->UnitsInArea.empty());
}

TEST_P(AreaSensingTest, TheConditionCountsOnEntryOnly) {
    Config.UseCircleManualScan = GetParam();
    Config.Condition = Parse<IUnitCondition>(R"("Flying")");
    Create();
    SpawnEnemy({4, 0});
    Unit& flyer = SpawnEnemy({6, 0});
    flyer.SetIsFlying(true);
    Step(3);
    // The flyer no longer meets the condition but stays inside, because it is checked on entry.
    // The other enemy never met it and is not let in.
    flyer.SetIsFlying(false);
    Step(3);
    EXPECT_EQ(Area->UnitsInArea.size(), 1);
    EXPECT_TRUE(Area->IsInside(flyer));
}

TEST_P(AreaSensingTest, AUnitsNextLifeEntersAnew) {
    Config.UseCircleManualScan = GetParam();
    Create();
    const Ref<EnemyConfig> kind = MakeEnemy();
    const Ref<Unit> first = TheBattle().CreateUnit(*kind, {5, 0});
    Step(3);
    TheBattle().DestroyUnit(*first);
    // The pool must return the same object, or the test would not show that an area can tell two
    // lives of one unit apart.
    ASSERT_EQ(TheBattle().CreateUnit(*kind, {5, 0}), first);
    Step(3);
    // Two entries and no exit, with one unit inside: the first life was dropped without running
    // the exit action, and the second was not mistaken for it.
    EXPECT_EQ(Entries->Runs, 2);
    EXPECT_EQ(Exits->Runs, 0);
    EXPECT_EQ(Area->UnitsInArea.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(TriggerAndScan, AreaSensingTest, testing::Bool());

TEST_F(AffectAreaTest, ScansOfNeighbouringAreasFallOnDifferentTicks) {
    Config.UseCircleManualScan = true;
    Config.ScanTickInterval = 3;
    // The enemy is in place before the areas exist, so the step in which its entry is counted
    // depends on the scans alone.
    SpawnEnemy({5, 0});
    Step();
    for (int area = 0; area < 3; ++area) {
        Create();
    }
    Step();
    const int first = Entries->Runs;
    Step();
    // Three areas sense one enemy, so three entries are due. Had all of them scanned on the first
    // tick, the count would already be 3 there.
    EXPECT_LT(first, 3);
    EXPECT_EQ(Entries->Runs, 3);
}

TEST_F(AffectAreaTest, ItEndsOnceAndLeavesItsTriggerToTheNextArea) {
    const auto destroyed = New<Counter>();
    Config.AreaActions.DestroyAction = destroyed;
    Create();
    SpawnEnemy({5, 0});
    Step(3);
    Apply(R"("Destroy")");
    Step();
    EXPECT_TRUE(TheBattle().AffectAreas.empty());
    // The enemy never left by itself, so this exit comes from the end of the area.
    EXPECT_EQ(Exits->Runs, 1);

    // The ended area is kept alive here while its trigger already serves a new one. Late calls on
    // it must not run the destroy action again, nor disable or move the trigger it gave back.
    const Ref<AffectArea> ended = Area;
    const Handle<MonoUnitsTrigger> trigger = Config.Trigger;
    Create();
    ASSERT_EQ(Config.Trigger, trigger);
    ended->StopAffectArea();
    ended->SetPosition({9, 9, 0});
    EXPECT_EQ(destroyed->Runs, 1);
    EXPECT_TRUE(trigger->IsActiveAndEnabled());
    EXPECT_EQ(trigger->GetTransform().Position(), (Vector3{5, 0, 0}));
}

TEST_F(AffectAreaTest, ASizeBonusGrowsHoldsAndShrinks) {
    Create();
    // The Id is what makes the second application renew the first. Bonuses without an Id, as
    // further down, add up.
    constexpr const char* bonus = R"({"$type": "AffectAreaActions::AddSizeBonus", "SizeBonus": {"Id": "Swell"}})";
    Apply(bonus);
    Step(2);
    // The scale is on its way from 1 to 2, which shows that the bonus grows in gradually.
    EXPECT_NEAR(Scale(), 1.4f, 0.001f);
    StepSeconds(1);
    Apply(bonus);
    StepSeconds(1.9f);
    // The second bonus is 1.9 seconds old here and has run out 0.3 seconds later, so the first,
    // about a second older, has already ended. The scale is 2 and not 3 because the two did not
    // stack.
    EXPECT_FLOAT_EQ(Scale(), 2);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1);

    for (int i = 0; i < 2; ++i) {
        Apply(R"({"$type": "AffectAreaActions::AddSizeBonus", "SizeBonus": {"EffectTime": 0}})");
    }
    Step();
    // Two bonuses of 1 on top of the base size of 1, in full after a single step because their
    // effect time is 0.
    EXPECT_FLOAT_EQ(Scale(), 3);
}

TEST_F(AffectAreaTest, ALevelAreaTicksOnlyWhileItIsOnAndFadesIn) {
    const auto shape = SpawnWith<SpriteShape>(R"({"Position": [5, 0], "SpriteShape": {}, "UnitsTrigger": {},
        "CircleCollider": {"IsTrigger": true, "Radius": 2},
        "LevelAffectAreaCreator": {"HasActivityTimer": true, "InactiveTime": 1, "ActiveTime": 0.5,
            "ActivateAnimTime": 0.4, "ActivateRendererAlpha": [[0, 0], [0.4, 1]], "StayActionPeriod": 0.2,
            "AreaActions": {"StayAction": {"$type": "AffectAreaActions::SubstractValue", "Name": "N", "Value": -1}}}})");
    // The area turns on after 1 second and its fade takes the last 0.4 seconds before that, so it
    // starts at 0.6. At 0.8 it is half done, hence an alpha near 0.5 while no stay action has run.
    StepSeconds(0.8f);
    Area = TheBattle().AffectAreas.at(0);
    EXPECT_EQ(Area->Get<float>("N"), 0);
    EXPECT_NEAR(shape->Color.A, 0.5f, 0.1f);
    // This does not end an area of the level: it still goes through its active phase afterwards.
    Apply(R"("Destroy")");
    StepSeconds(1);
    // Subtracting -1 adds 1 per run. The active half second has room for three runs 0.2 seconds
    // apart, when the first comes at its start.
    EXPECT_EQ(Area->Get<float>("N"), 3);
    EXPECT_EQ(shape->Color.A, 0);
    EXPECT_FALSE(Area->IsAffectEnds);
}

TEST_F(AffectAreaTest, MissingPartsAreLogged) {
    Spawn(R"({"CircleCollider": {"IsTrigger": true}, "LevelAffectAreaCreator": {}})");
    // This timer belongs to no area. It reports that and removes itself, which empties the handle.
    const auto timer = SpawnWith<AffectAreaEndTimerUI>(R"({"Template": "Effects/AreaTimer"})");
    Step(2);
    EXPECT_TRUE(TakeError("Force add UnitsTrigger"));
    EXPECT_TRUE(TakeError("Area not set remove AffectAreaEndTimerUI"));
    EXPECT_FALSE(timer);
}

TEST_F(AffectAreaTest, TheTimerRoundsUpAndGoesWithTheArea) {
    Config.RemainTime = 2.5f;
    Create();
    Apply(R"({"$type": "AffectAreaActions::InitEndTimerUI", "EndTimer": "Effects/AreaTimer"})");
    Step(2);
    const auto label = Config.Trigger->GetComponentInChildren<Label>();
    // A little under 2.5 seconds are left, and they are shown as 3.
    EXPECT_EQ(label->GetText(), "3");
    StepSeconds(2.6f);
    EXPECT_FALSE(label);
}

TEST_F(AffectAreaTest, StoredValuesChooseActions) {
    Create();
    // Phase is set twice and keeps its first value. Had it become Second, the spending below would
    // never start.
    Apply(R"([{"$type": "AffectAreaActions::SetValue", "Name": "Charges", "Value": 2},
              {"$type": "AffectAreaActions::SetKeyValue", "Key": "Phase", "Value": "First"},
              {"$type": "AffectAreaActions::SetKeyValue", "Key": "Phase", "Value": "Second"}])");
    constexpr const char* spend = R"({"$type": "AffectAreaActions::HasKeyValue", "Name": "Phase", "Value": "First",
        "Action": [{"$type": "AffectAreaActions::SubstractValue", "Name": "Charges", "Value": 1},
                   {"$type": "AffectAreaActions::ByCompareValue", "Name": "Charges", "Value": "<= 0", "Action": [
                       {"$type": "AffectAreaActions::ReduceLifeTime", "Value": 30},
                       {"$type": "AffectAreaActions::RemoKeyValue", "Key": "stringPhase"}]}]})";
    // The first run leaves 1 charge and changes nothing else. The second reaches 0, takes 30 from
    // the remaining time and removes the phase. The third finds no phase and stops there,
    // otherwise the time would drop to 40.
    for (const float remainTime : {100.0f, 70.0f, 70.0f}) {
        Apply(spend);
        EXPECT_EQ(Area->Config.RemainTime, remainTime);
    }
}

TEST_F(AffectAreaTest, ItFollowsItsOwnerAndEndsWithThem) {
    Create();
    TheHero().Move->SetDirection(Vector2::Left);
    constexpr const char* follow = R"({"$type": "AffectAreaActions::SyncPositionWithOwner", "Offset": [0, 1],
                                       "SyncDirection": true, "DestroyIfCreatorDead": true})";
    Apply(follow);
    EXPECT_EQ(Config.Trigger->GetTransform().Position(), (Vector3{0, 1, 0}));
    // Facing left gives 90 degrees, so an angle of 0 faces up.
    EXPECT_NEAR(Config.Trigger->GetTransform().LocalEulerAngles().Z, 90, 0.01f);
    Kill(TheHero());
    Apply(follow);
    Step();
    EXPECT_TRUE(Area->IsAffectEnds);
}

TEST_F(AffectAreaTest, ItForgetsAnOwnerThatWentBackToItsPool) {
    const Ref<EnemyConfig> kind = MakeEnemy();
    const Ref<Unit> caster = TheBattle().CreateUnit(*kind, {0, 0});
    Config.AreaActions.StayAction = Parse<IAffectAreaAction>(
        R"({"$type": "AffectAreaActions::SyncPositionWithOwner", "DestroyIfCreatorDead": true})");
    Create(caster);
    // By the end of this step the area has moved from (5, 0) to its caster at (0, 0), which is why
    // zero is the position expected at the end.
    Step();
    EXPECT_EQ(Area->Owner, caster);

    TheBattle().DestroyUnit(*caster);
    // The same object now lives a second life elsewhere. A plain comparison of objects would take
    // it for the owner and pull the area to (3, 3).
    ASSERT_EQ(TheBattle().CreateUnit(*kind, {3, 3}), caster);
    StepSeconds(0.6f);
    EXPECT_FALSE(Area->Owner);
    EXPECT_TRUE(Area->IsAffectEnds);
    EXPECT_EQ(Area->Position, Vector3::Zero) << "it followed the next unit of that pool";
}

TEST_F(AffectAreaTest, AsItsStayActionAMoveKeepsItsSpeedAtAnyInterval) {
    Config.AreaActions.StayAction =
        Parse<IAffectAreaAction>(R"({"$type": "AffectAreaActions::MovePosition", "Direction": [0, 7], "Speed": 2})");
    // With an interval of 0.5 one run has to cover 2 * 0.5 = 1 unit, so two runs reach the 2 that
    // many small moves add up to. The length of 7 in the direction must not multiply the speed.
    for (const float interval : {0.0f, 0.5f}) {
        Config.StayActionInterval = interval;
        Create();
        Step(49);
        EXPECT_NEAR(Area->Position.Y, 2, 0.05f);
    }
}

TEST_F(AffectAreaTest, ItActsOnItsOwnerAndOnOneUnitInside) {
    Create();
    const auto counter = New<Counter>();
    AffectAreaActions::RandomUnitAction onRandom;
    onRandom.Action = counter;
    onRandom.Apply(*Area);
    // With nobody inside there is no unit to pick, and the action is skipped.
    EXPECT_EQ(counter->Runs, 0);
    SpawnEnemy({4, 0});
    SpawnEnemy({6, 0});
    Step(3);
    onRandom.Apply(*Area);
    EXPECT_EQ(counter->Runs, 1);

    AffectAreaActions::OwnerUnitAction onOwner;
    onOwner.Action = counter;
    onOwner.Apply(*Area);
    Area->Owner = {};
    onOwner.Apply(*Area);
    // A condition on the owner fails when there is no owner, even one that is always true, so the
    // count stays at 2.
    onRandom.OwnerCondition = Parse<IUnitCondition>(R"("AlwaysTrue")");
    onRandom.Apply(*Area);
    EXPECT_EQ(counter->Runs, 2);
}

TEST_F(AffectAreaTest, ItShuttlesBetweenTwoPoints) {
    const auto track = Spawn(R"({"Children": [
        {"Name": "A", "Position": [5, 0]}, {"Name": "B", "Position": [9, 0]}, {"Name": "Back"},
        {"Name": "Saw", "Position": [5, 0], "UnitsTrigger": {}, "LevelAffectAreaCreator": {"AreaActions": {
            "PeriodicAction": {"$type": "AffectAreaActions::MovePositionFromTo", "From": "A", "To": "B", "Speed": 2,
                               "ToFromObject": "Back"}}}}]})");
    const Transform& root = track->GetTransform();
    // The times add up. At 1 second the saw is at 5 + 2 = 7. It turns at 9 after 2 seconds and is
    // back at 8 after 2.5. It turns again at 5 after 4 seconds and is at 6 after 4.5. The Back
    // object is active on the return way.
    for (const auto& [seconds, x, isReturning] : {std::tuple(1.0f, 7, false), {1.5f, 8, true}, {2.0f, 6, false}}) {
        StepSeconds(seconds);
        EXPECT_NEAR(root.Find("Saw")->Position().X, x, 0.15f);
        EXPECT_EQ(root.Find("Back")->GetSceneObject().IsActiveSelf(), isReturning);
    }
}

TEST_F(AffectAreaTest, ThePullDrawsUnitsInUntilItIsAborted) {
    // The pull is a stay action, and an interval of 0 lets it act without pauses.
    Config.StayActionInterval = 0;
    Config.AreaActions.StayAction = Parse<IAffectAreaAction>(R"("PullEnemiesToCenter")");
    Config.AreaActions.DestroyAction = Parse<IAffectAreaAction>(R"("PullEnemiesToCenterAbort")");
    Create();
    Unit& pulled = SpawnEnemy({7, 0});
    Unit& immune = SpawnEnemy({3, 0});
    immune.Move->IgnoreVelocity(AddedVelocityType::BlackHole);
    StepSeconds(0.3f);
    // Ending the area runs the abort. The pulled enemy then stays near 6 for the next half second
    // instead of going on towards the centre at 5.
    Area->StopAffectArea();
    StepSeconds(0.5f);
    EXPECT_NEAR(pulled.Transform->Position.X, 6, 0.2f);
    EXPECT_NEAR(immune.Transform->Position.X, 3, 0.01f);
}

TEST_F(AffectAreaTest, ItAnswersItsOwnersWoundsUpToTheCountAndOnlyWhileItLasts) {
    Create();
    const auto twice = New<Counter>();
    const auto always = New<Counter>();
    for (const auto& [counter, count] : {std::pair(twice, 2), {always, -1}}) {
        const auto action = New<AffectAreaActions::OnOwnerDamageReceived>();
        action->Action = counter;
        // A count of -1 sets no limit, while the other action stops answering after 2 of the 3
        // hits. Both listen through the same area and count separately.
        action->Count = count;
        action->Apply(*Area);
    }
    for (int hit = 0; hit < 3; ++hit) {
        Hit(TheHero(), 1);
    }
    Area->StopAffectArea();
    // The area is over, so this fourth hit must reach neither counter.
    Hit(TheHero(), 1);
    EXPECT_EQ(twice->Runs, 2);
    EXPECT_EQ(always->Runs, 3);
}

TEST_F(AffectAreaTest, ItEndsWhenTheHeroLosesTheEffect) {
    Create();
    AffectAreaActions::DestroyWhenRemoveEffectFromHero action;
    action.Effect = New<StatusEffectConfig>();
    action.Apply(*Area);
    // The first effect is another config of the same type. Losing it must not end the area, since
    // the action watches one particular config.
    for (const Ref<StatusEffectConfig>& effect : {New<StatusEffectConfig>(), action.Effect}) {
        TheHero().Effects->AddEffect({}, *effect, {});
        TheHero().Effects->RemoveEffect(*effect);
        Step();
        EXPECT_EQ(Area->IsAffectEnds, effect == action.Effect);
    }
}

TEST_F(AffectAreaTest, RepeatsAndExecutorsKeepTheirOwnTime) {
    Create();
    Apply(R"([{"$type": "AffectAreaActions::RepeatActionEveryTime",
               "Action": {"$type": "AffectAreaActions::SubstractValue", "Name": "N", "Value": -1}},
              {"$type": "AffectAreaActions::RunExecutor", "Executor": 1.5, "OnCompleteAction": "Destroy"}])");
    Step();
    EXPECT_EQ(Area->Get<float>("N"), 1);
    // About 1.3 seconds have passed, short of the executor's 1.5. The next stretch goes past it,
    // and its completion destroys the area.
    StepSeconds(1.3f);
    EXPECT_FALSE(Area->IsAffectEnds);
    StepSeconds(1.3f);
    EXPECT_EQ(Area->Get<float>("N"), 2);
    EXPECT_TRUE(Area->IsAffectEnds);
}

}

}
