/*
 * Applies actions to units by name and JSON fields, steps the battle, and reads the result from
 * the unit, the battle, the scene or a shared trace. The tests cover bonuses, status effects,
 * triggers, targets, battle variables, health bars, spawn marks, components, affect areas and
 * visuals. Many first make a change and then undo it or let it run out, so the order of calls and
 * the time stepped between them are part of what is checked. Scripted actions append to the trace,
 * and TakeTrace reads what has been gathered.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"
#include "battle/behaviours/vocabulary/actions/ComponentActions.h"
#include "battle/fixture/Scripted.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/MultipleUnitHealthUI.h"
#include "battle/runtime/hud/UnitHealthUI.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitView.h"
#include "battle/units/effects/AffectArea.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/values/FloatValue.h"
#include "engine/ui/Slider.h"

namespace game {

namespace {

using UnitStateActionsTest = VocabularyTest;

TEST_F(UnitStateActionsTest, BonusRulesScaleHitsUntilTheyAreRemoved) {
    // Base damage is 10, and a ConstantBonus without a Bonus field adds 100 percent, giving 20.
    // Unlike the unit condition of that name, an empty DamageBonuses::Any counts as met. For
    // ReceiverHealthToBonus the enemy has 30 percent health: halfway between 50 and 10, so half of
    // the 30 percent maximum applies and 10 becomes 8.5. With MinBonusHealth 0 the health lies
    // above the range, so the minimum of 20 percent leaves 8.
    const struct {
        const char* Family;
        const char* Rule;
        const char* Fields;
        float Dealt;
    } cases[] = {
        {"Damage", "ConstantBonus", R"("Bonus": 50)", 15},
        {"Damage", "ConstantBonus", R"("Condition": {"$type": "DamageBonuses::Any"})", 20},
        {"Damage", "ConstantBonus", R"("Condition": {"$type": "DamageBonuses::Not"})", 20},
        {"Damage", "ConstantBonus", R"("Condition": {"$type": "DamageBonuses::IsReceiverEnemyType", "Type": "Boss"})",
         10},
        {"Damage", "ConstantBonus", R"("Condition": {"$type": "DamageBonuses::IsDamageType", "DamageType": "Melee"})",
         20},
        {"Damage", "ConstantBonus", R"("Condition": {"$type": "DamageBonuses::IsDistance", "Distance": "> 6"})", 10},
        {"Damage", "ConstantBonus",
         R"("Condition": {"$type": "DamageBonuses::IsDealerCondition", "Condition": "Hero"})", 20},
        {"Damage", "ConstantBonus",
         R"("Condition": {"$type": "DamageBonuses::IsReceiverCondition", "Condition": "Hero"})", 10},
        {"Defence", "ConstantBonus", R"("Bonus": 30, "Condition": {"$type": "DefenceBonuses::IsDealerNotEnemy"})", 7},
        {"Defence", "ConstantBonus", R"("Condition": {"$type": "DefenceBonuses::IsDealerEnemyType"})", 10},
        {"Defence", "ReceiverHealthToBonus", R"("MinBonus": 0)", 3},
        {"Defence", "ReceiverHealthToBonus", R"("MinBonusHealth": 50, "MaxBonusHealth": 10, "MaxBonus": 30)", 8.5f},
        {"Defence", "ReceiverHealthToBonus", R"("MinBonusHealth": 0, "MinBonus": 20)", 8},
    };
    for (const auto& [familyName, rule, fields, dealt] : cases) {
        const std::string family = familyName;
        Unit& enemy = SpawnEnemy({5, 0}, R"({"Stats": {"Health": 1000}})");
        // Leaves 300 of 1000 points, the 30 percent that the health-based rows are computed from,
        // with plenty left to survive two strikes.
        Hit(enemy, 700);
        // Returns the damage recorded after bonuses. The action names no dealer, yet the hero acts
        // as one, as the row with IsDealerCondition shows.
        const auto strike = [&] {
            Apply("Damage", R"("Value": 10, "DamageType": "Melee")", enemy);
            return enemy.Health->LastDamage.Value;
        };

        // A damage bonus works from the dealer and a defence bonus from the receiver, so the
        // holder changes with the family.
        Unit& holder = family == "Damage" ? TheHero() : enemy;
        Apply("Add" + family + "Bonus",
              R"("Bonus": )" + Kind(family + "Bonuses::" + rule, R"("Id": "Rule", )" + std::string(fields)), holder);
        EXPECT_NEAR(strike(), dealt, 1e-3) << fields;
        // The shared Id ties the removal to the rule added above. The hero lives through all rows,
        // so a damage rule left behind would distort the next one; the second strike proves that
        // plain 10 is back.
        Apply("Remove" + family + "Bonus", R"("Id": "Rule")", holder);
        EXPECT_EQ(strike(), 10) << fields;
    }
}

TEST_F(UnitStateActionsTest, EffectsEndAsTheirConditionSays) {
    Assets::Add("Burn", New<StatusEffectConfig>());
    // Each End is raw JSON, which is why the words carry their own quotes and the numbers, in
    // seconds, do not. After one second 0.5 has run out and 2 has not. Only a Permanent effect is
    // still there after RemoveStatusEffect.
    const struct {
        const char* End;
        bool OutlastsASecond;
        bool OutlastsRemoval;
    } cases[] = {
        {"0.5", false, false},
        {"2", true, false},
        {R"("Infinite")", true, false},
        {R"("Permanent")", true, true},
    };
    for (const auto& [end, outlastsASecond, outlastsRemoval] : cases) {
        Unit& enemy = SpawnEnemy({5, 0});
        // The key must be spelled exactly as it stands here, because it is matched as text.
        Apply("AddStatusEffect", R"("Effect": "Burn", "EndCondution": )" + std::string(end), enemy);
        StepSeconds(1);
        EXPECT_EQ(IsMet("HasStatusEffect", R"("Effect": "Burn")", enemy), outlastsASecond) << end;
        Apply("RemoveStatusEffect", R"("Effect": "Burn")", enemy);
        EXPECT_EQ(IsMet("HasStatusEffect", R"("Effect": "Burn")", enemy), outlastsRemoval) << end;
    }
}

TEST_F(UnitStateActionsTest, RestrictionsKeepFurtherEffectsOut) {
    Assets::Add("Burn", New<StatusEffectConfig>());
    // Burns counts how many of two identical effects get in past the restriction carried by an
    // earlier one. An empty array blocks nothing, while an empty List that must match All blocks
    // everything. For ["UnitDead", "HasSame"] one match is enough: the first Burn finds no equal
    // and enters, the second is refused, leaving 1.
    const struct {
        const char* Restriction;
        int Burns;
    } cases[] = {
        {"[]", 2},
        {R"({"$type": "StatusEffectRestrictions::List", "MatchType": "All"})", 0},
        {R"(["UnitDead", "HasSame"])", 1},
        {R"({"$type": "StatusEffectRestrictions::HasEffect", "Restrict": "Burn"})", 0},
    };
    for (const auto& [restriction, burns] : cases) {
        Unit& enemy = SpawnEnemy({5, 0});
        Apply("AddStatusEffect", R"("Effect": {"Restriction": )" + std::string(restriction) + "}", enemy);
        Apply("AddStatusEffect", R"("Effect": "Burn")", enemy);
        Apply("AddStatusEffect", R"("Effect": "Burn")", enemy);
        EXPECT_TRUE(IsMet("HasStatusEffectCount", R"("Effect": "Burn", "Condition": )" + std::to_string(burns), enemy))
            << restriction;
    }
}

TEST_F(UnitStateActionsTest, ATriggerLastsForOneUseOfItsUnit) {
    Unit& enemy = SpawnEnemy({2, 0});
    // The body is taken while the unit lives, because it is inspected again after the unit has
    // been destroyed. The child count from before the trigger was added is the limit it must
    // return to.
    const Handle<UnitRigidbody> body = enemy.Transform->Body;
    const int childrenBefore = body->GetTransform().ChildCount();
    Apply("AddUnitTrigger", R"("Layer": 7, "Radius": 3, "Action": "NoteA")", enemy);
    Step(2);
    // The hero is 2 away from the enemy, inside the radius of 3, so the action runs once, on the
    // hero and not on the trigger's owner.
    EXPECT_EQ(TakeTrace(), "a");
    EXPECT_TRUE(NotedUnit == &TheHero());

    Apply("DestroyUnit", "", enemy);
    Step();
    EXPECT_TRUE(TheBattle().Enemies.empty());
    EXPECT_LE(body->GetTransform().ChildCount(), childrenBefore);
}

TEST_F(UnitStateActionsTest, TargetsRedirectEnemies) {
    Unit& chaser = SpawnEnemy({5, 0});
    Unit& decoy = SpawnEnemy({12, 0}, R"({"Type": "Neutral"})");
    // Steps before reading, so that the enemy has had updates in which to choose its target again.
    const auto chased = [&] {
        Step(2);
        return chaser.Target->GetUnit();
    };
    Apply("SetAsTarget", R"("Time": 1, "ForUnits": {"$type": "UnitSelectors::UnitByCondition", "Condition": "Enemy"})",
          decoy);
    EXPECT_TRUE(chased() == &decoy);
    // The redirection was given for one second; once it lapses the chaser goes back to the hero by
    // itself.
    StepSeconds(1);
    EXPECT_TRUE(chased() == &TheHero());

    Apply("SetAsBatteTarget", "", decoy);
    Apply("SetInvisibleForTarget", "", TheHero());
    Step();
    // Spawned after both changes, so it makes its first choice under them. The hero is 5 away and
    // the decoy 17, yet the decoy is chosen because the hero is invisible as a target.
    Unit& newcomer = SpawnEnemy({-5, 0});
    Step();
    EXPECT_TRUE(newcomer.Target->GetUnit() == &decoy);

    Apply("SetTarget", R"("Target": {"$type": "UnitSelectors::RandomUnit", "Condition": "Flying"})", chaser);
    // No unit is flying, so the selector comes back empty and the action reports an error.
    // TakeError confirms the message.
    EXPECT_TRUE(TakeError("Not found unit in SetTarget"));
}

TEST_F(UnitStateActionsTest, AKickMovesTheOwnerAndAnExecutorRunsAtTheUnit) {
    Unit& ball = SpawnEnemy({2, 0});
    // The hero is the unit the action is applied to, and the ball is passed as its owner; it is
    // the owner that gets moved.
    ApplyAction(Kind("UnitActions::KickedByUnit", R"("Speed": 1)"), TheHero(), ball);
    StepSeconds(0.5f);
    // Half a second at speed 1 would carry the ball from 2 to 2.5; the bound of 2.4 leaves room
    // for the size of the steps.
    EXPECT_GT(ball.Transform->Position.X, 2.4f);
    EXPECT_EQ(TheHero().Transform->Position, Vector2());

    Apply("RunExecutor", R"("Executor": {"$type": "NotePosition"})", ball);
    // With the lock set the second executor does not run, so the trace holds a single "x".
    ball.Effects->LockAddEffects = true;
    Apply("RunExecutor", R"("Executor": {"$type": "NotePosition"})", ball);
    EXPECT_EQ(TakeTrace(), "x");
    EXPECT_EQ(NotedPosition, ball.Transform->Position);
}

TEST_F(UnitStateActionsTest, BattleNumbersAreCreatedOnlyByAdding) {
    // Returns -1 when the variable does not exist, which keeps a missing variable apart from one
    // whose value is 0.
    const auto change = [](const char* kind, const char* field) {
        Apply(std::string("BattleProxy::") + kind, std::string(R"("Name": "Rage", )") + field, TheHero());
        const Ref<FloatValue> rage = TheBattle().Get<FloatValue>("Rage");
        return rage ? rage->Value() : -1.0f;
    };
    // The calls build on one another. Setting an absent variable only reports an error, while
    // adding a percentage creates it at 0. From there 0 + 2 = 2, 2 plus 50 percent = 3, 3 * 4 =
    // 12, and setting now works and gives 5.
    EXPECT_EQ(change("SetBattleVariable", R"("Value": 5)"), -1);
    EXPECT_TRUE(TakeError("Variable with name Rage not found in battle"));
    EXPECT_EQ(change("AddPercentBattleVariable", R"("Percent": 50)"), 0);
    EXPECT_EQ(change("AddBattleVariable", R"("Value": 2)"), 2);
    EXPECT_EQ(change("AddPercentBattleVariable", R"("Percent": 50)"), 3);
    EXPECT_EQ(change("MultiplyBattleVariable", R"("Value": 4)"), 12);
    EXPECT_EQ(change("SetBattleVariable", R"("Value": 5)"), 5);
}

TEST_F(UnitStateActionsTest, ProxiesReachTheBattleFromAnyUnit) {
    Unit& enemy = SpawnEnemy({5, 0});
    // Running everything twice shows how repeats combine: the interval rate is multiplied, 0.75 *
    // 0.75 = 0.5625, the statistic is counted up to 2, and the same replacement of a drop is kept
    // once.
    for (int i = 0; i < 2; ++i) {
        Apply("BattleProxy::IncreaseSupplyDropRate", R"("IntervalReducePercent": 25)", enemy);
        Apply("BattleProxy::IncrementBattleStat", R"("Name": "Barrels")", enemy);
        Apply("BattleProxy::ReplaceDrop", R"("Drop": "Tests/Battle/Coin", "Replace": "Tests/Battle/Coin")", enemy);
    }
    Apply("BattleProxy::SetNextCollectableUltimageBonus", R"("Bonus": {"AddAction": "Empty"})", enemy);
    EXPECT_EQ(TheStats().SupplyBoxIntervalRate, 0.5625f);
    EXPECT_EQ(TheStats().Stats["Barrels"], 2);
    EXPECT_EQ(std::ranges::distance(TheBattle().ReplaceDrops), 1);
    EXPECT_TRUE(TheHero().Ultimate->ReplaceCollectableBonus);
}

TEST_F(UnitStateActionsTest, HealthBarsFollowTheirUnits) {
    // This fragment begins with a comma and ends with the closing brace of the root object, so it
    // is valid JSON only when appended to the openings below.
    const std::string parts =
        R"(, "Children": [{"Name": "HealthSlider", "Rect": "Fill", "Slider": {}}, {"Name": "HealthText", "Rect": "Fill", "Label": ""}]})";
    AddContent("templates/OwnBar.json", R"({"UnitHealthUI": {})" + parts);
    AddContent("templates/GroupBar.json", R"({"MultipleUnitHealthUI": {})" + parts);
    Unit& leader = SpawnEnemy({5, 0});
    Apply("CreateHealthUI", R"("Template": "OwnBar", "AttachToUnit": true, "Offset": 2)", leader);
    Apply("CreateMultipleHealthUI", R"("Template": "GroupBar", "Enemies": ["Tests/Battle/Dummy"])", leader);
    // The unit's own bar hangs under its body, while the group bar sits under the battle's root
    // and can therefore outlive the leader.
    const auto own = leader.Transform->Body->GetComponentInChildren<UnitHealthUI>();
    const auto group = TheBattle().BattleSpawnedRoot->GetComponentInChildren<MultipleUnitHealthUI>();
    Step();
    Hit(leader, 10);
    Step();
    EXPECT_EQ(own->HealthSlider->Value() / own->HealthSlider->MaxValue(), 20.0f / 30.0f);
    // The leader's remaining 20 plus 30 for the one listed Dummy, which counts with full health
    // before it has been spawned.
    EXPECT_EQ(group->HealthSlider->Value(), 50);

    const auto escort = Assets::Require<EnemyConfig>("Tests/Battle/Dummy");
    Hit(*TheBattle().CreateUnit(*escort, {8, 0}), 5);
    Hit(*TheBattle().CreateUnit(*escort, {11, 0}), 7);
    Kill(leader);
    StepSeconds(1);
    // The leader now adds 0 and the first Dummy 30 - 5 = 25. The second Dummy, left with 23, is
    // not added, because the list names that config once.
    EXPECT_EQ(group->HealthSlider->Value(), 25);
    EXPECT_FALSE(own);
}

TEST_F(UnitStateActionsTest, ASpawnMarkRaisesItsEventsOnce) {
    const auto mark = TheBattle().CreateSpawnMark({});
    mark->SpawnTime = 0.5f;
    // Cancelling from inside the spawn event checks re-entry: the cancel event is raised at once,
    // within the same completion.
    mark->OnSpawn.Add([pending = Handle(mark)] {
        Trace += "spawn ";
        pending->Cancel();
    });
    mark->OnCancel.Add([] { Trace += "cancel"; });
    StepSeconds(0.4f);
    EXPECT_EQ(TakeTrace(), "");
    StepSeconds(0.2f);
    // Both events have already been raised, so neither of these calls may add to the trace.
    mark->Complete();
    mark->Cancel();
    EXPECT_EQ(TakeTrace(), "spawn cancel");
}

// Hands out the same Ticker on each call, so a test can read its update count from outside. Until
// NamesItsType is set it returns null as the component type, and removal then has nothing to
// search by.
class TickerCreator final : public IUnitComponentCreator {
public:
    Ref<Scripted::Ticker> Made = New<Scripted::Ticker>();
    bool NamesItsType = false;

    Ref<IUpdatable> Create(Unit& unit) override { return Made; }
    const TypeInfo* GetComponentType() const override { return NamesItsType ? &TypeOf<Scripted::Ticker>() : nullptr; }
};

TEST_F(UnitStateActionsTest, AComponentIsRemovedByTheTypeThatItsCreatorNames) {
    const auto creator = New<TickerCreator>();
    UnitActions::AddUnitComponent add;
    add.Component = creator;
    UnitActions::RemoveUnitComponent remove;
    remove.Component = creator;

    Unit& enemy = SpawnEnemy({10, 0});
    add.Apply(enemy, {});
    // Fails with an error and leaves the component in place, which the updates counted afterwards
    // confirm.
    remove.Apply(enemy, {});
    EXPECT_TRUE(TakeError("shouyld implement GetComponentType"));
    Step(2);
    Apply("UnitSleep", "", enemy);
    Step(2);
    Apply("UnitSleep", R"("DisableUpdate": false, "SimulatePhysics": true)", enemy);
    Step();
    creator->NamesItsType = true;
    remove.Apply(enemy, {});
    Step(2);
    // Two updates before the sleep, none during it, one after updates are enabled again and none
    // after the removal: 2 + 0 + 1 + 0 = 3.
    EXPECT_EQ(creator->Made->Updates, 3);
}

class NoteArea final : public IAffectAreaAction {
public:
    void Apply(AffectArea& area) override { VocabularyTest::Trace += area.Get<std::string>("Id"); }
};

TEST_F(UnitStateActionsTest, OnlyTheUnitsOwnAreasOfThatIdAreReached) {
    // Gives the owner an area with its own trigger and stores the id as a parameter named "Id",
    // the one NoteArea reads back.
    const auto addArea = [](Unit& owner, const char* id) {
        const auto trigger =
            SpawnWith<MonoUnitsTrigger>(R"({"CircleCollider": {"IsTrigger": true}, "CirlceUnitsTrigger": {}})");
        AffectArea::Create(owner, {}, {.Trigger = trigger})->AddOrSet<std::string>(id, "Id");
    };
    addArea(TheHero(), "Aura");
    addArea(TheHero(), "Puddle");
    addArea(SpawnEnemy({5, 0}), "Aura");

    UnitActions::ApplyToAffectArea action;
    action.Id = "Aura";
    action.Action = New<NoteArea>();
    action.Apply(TheHero(), {});
    // "Puddle" is left out by its id and the enemy's "Aura" by its owner, so one entry remains.
    EXPECT_EQ(TakeTrace(), "Aura");
}

TEST_F(UnitStateActionsTest, AListOfVisualsEndsWithItsEffect) {
    Unit& enemy = SpawnEnemy({5, 0});
    const SceneObject& part = enemy.Transform->View->ViewRoot->GetSceneObject();
    const std::string visuals =
        Kind("UnitFxs::List", R"("Fxs": [{"$type": "HideObjectByNameFX", "Name": "ViewRoot"}])");
    Apply("AddStatusEffect", R"("EndCondution": 0.5, "Effect": {"Fx": )" + visuals + "}", enemy);
    // Hidden as soon as the effect is added, without a step. The effect lasts 0.5 seconds, so
    // after one second the part has to be visible again.
    EXPECT_FALSE(part.IsActiveSelf());
    StepSeconds(1);
    EXPECT_TRUE(part.IsActiveSelf());
}

TEST_F(UnitStateActionsTest, AUnitKeepsOneBubbleAndItsPartsCanBeHidden) {
    AddContent("templates/Bubble.json",
               R"({"UnitTextBubbleUI": {}, "Children": [{"Name": "Text", "Rect": "Fill", "Label": ""}]})");
    Assets::Read(Battle::Config->UI.UnitTextBubbleUI, Json("Bubble"));
    Unit& enemy = SpawnEnemy({5, 0});
    // Inactive objects are counted as well, so a bubble that was merely hidden would still show up
    // here.
    const auto bubbles = [&] {
        return enemy.Transform->Body->GetComponentsInChildren<UnitTextBubbleUI>(Inactive::Include).size();
    };
    Apply("Visual::ShowTextBubble", "", enemy);
    Apply("Visual::ShowTextBubble", "", enemy);
    EXPECT_EQ(bubbles(), 1u);
    Apply("Visual::DestroyTextBubble", "", enemy);
    Step();
    EXPECT_EQ(bubbles(), 0u);

    Apply("Visual::HideChild", R"("Name": "ViewRoot")", enemy);
    EXPECT_FALSE(enemy.Transform->View->ViewRoot->GetSceneObject().IsActiveSelf());
}

TEST_F(UnitStateActionsTest, AShakeBeyondThePresetsTakesTheLast) {
    const auto camera = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
    BattleCameraShaker::Register(camera);
    // Only two presets exist and "Hard" lies beyond them. After 0.5 seconds the first, lasting
    // 0.1, would be over, so an offset that is still not zero proves the last was used; at 1.5
    // seconds that one has ended too.
    Battle::Config->UI.CameraShakeConfigs = {{.Duration = 0.1f, .Amount = 1}, {.Duration = 1, .Amount = 1}};
    Apply("Visual::CameraShakeOnHit", R"("Force": "Hard")", TheHero());
    StepSeconds(0.5f);
    EXPECT_NE(camera->ShakeOffset, Vector3());
    StepSeconds(1);
    EXPECT_EQ(camera->ShakeOffset, Vector3());
}

}

}
