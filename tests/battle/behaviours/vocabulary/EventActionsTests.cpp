/*
 * Checks actions that wait for something to happen in the battle and then run an inner action or
 * executor. A test first applies the event action to a unit, which sets up the reaction, then
 * causes the event on the battle, the arena or a unit and reads the trace. Further tests cover
 * what a reaction keeps: its lifetime, its evaluation context and its limits of count or time.
 */
#include "battle/behaviours/vocabulary/VocabularyTest.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/IUnitMove.h"

namespace game {

namespace {

using EventActionsTest = VocabularyTest;

void Explode() {
    Battle::Active->OnExplosion({4, 2});
}

TEST_F(EventActionsTest, EachKindAnswersItsEventAsOftenAsItsCount) {
    const auto hitHero = [] { Hit(TheHero(), 10); };
    const auto spawn = [] { SpawnEnemy({5, 0}); };
    const auto kill = [] {
        Kill(SpawnEnemy({5, 0}));
        Step();
    };
    const auto crit = [] { SpawnEnemy({5, 0}).Health->ReceiveDamage({.Value = 1, .Crit = 2}); };
    const auto collect = [] { TheHero().AddDrop(Assets::Require<DropItemConfig>("Tests/Battle/Coin")); };
    const auto activate = [] { ApplyToHero("ActivateUltimate", R"("Bonus": {"AddAction": "Empty"})"); };
    const auto startWave = [] { TheBattle().Arena->OnWaveStarted(); };

    // A Count of 0 sets no limit. OnWaveStart gets its fifth "a" from running at once when
    // applied. With CreatedCount or EveryHitCount at 2, every second cause is answered. The hero's
    // hits leave 90, 80, 70 and 60 health, so "< 75" matches the last two and "> 75" the first
    // two.
    const struct {
        const char* Kind;
        const char* Fields;
        Callback Cause;
        const char* TraceOfFourCauses;
    } cases[] = {
        {"OnExplosion", R"("Action": "NoteA")", Explode, "aaaa"},
        {"OnExplosion", R"("Action": "NoteA", "Count": 0)", Explode, "aaaa"},
        {"OnExplosion", R"("Action": "NoteA", "Count": 2)", Explode, "aa"},
        {"OnExplosionExecutor", R"("Executor": {"$type": "NotePosition"}, "Count": 1)", Explode, "x"},
        {"OnWaveStart", R"("Action": "NoteA", "ApplyIfWaveAlreadyStarted": true)", startWave, "aaaaa"},
        {"OnItemAdded", R"("Action": "NoteA", "Item": "Tests/Battle/Coin")", collect, "aaaa"},
        {"OnItemAdded", R"("Action": "NoteA", "Item": {"Drop": "Tests/Battle/Drop"})", collect, ""},
        {"OnUltimateActivated", R"("Action": "NoteA", "Count": 3)", activate, "aaa"},
        {"OnUnitCreated", R"("Action": "NoteA", "CreatedCount": 2)", spawn, "aa"},
        {"OnUnitDeath", R"("Action": "NoteA", "DeathCount": 2, "Count": 1)", kill, "a"},
        {"OnUnitDeath", R"("Action": "NoteA", "Condition": "Flying")", kill, ""},
        {"OnHeroHealthChanged", R"("Action": "NoteA", "HitAction": "NoteB", "Health": "< 75")", hitHero, "abab"},
        {"OnHealthChanged", R"("HealAction": "NoteA", "HitAction": "NoteB", "Health": "any")", hitHero, "bbbb"},
        {"OnDamageReceived", R"("ReceiverAction": "NoteA", "HealthPercent": "> 75")", hitHero, "aa"},
        {"OnDamageReceived", R"("ReceiverAction": "NoteA", "HealthPercent": "any", "DealerCondition": [])", hitHero,
         ""},
        {"OnDamageHealInsteadOfDamage", R"("Action": "NoteA", "EveryHitCount": 2)", hitHero, "aa"},
        {"OnCrit", R"("Action": "NoteA", "TargetAction": "NoteB", "Count": 2)", crit, "abab"},
    };
    for (const auto& [kind, fields, cause, trace] : cases) {
        // A new battle for each row keeps the reactions of earlier rows from answering too and
        // gives the hero full health again.
        StartBattle();
        Step();
        Apply(std::string("Events::") + kind, fields, TheHero());
        for (int i = 0; i < 4; ++i) {
            cause();
        }
        EXPECT_EQ(TakeTrace(), trace) << kind << fields;
    }
    EXPECT_EQ(NotedPosition, Vector2(4, 2));
}

TEST_F(EventActionsTest, BattleWideReactionsOutliveTheirUnitButNeedItsConsent) {
    Unit& enemy = SpawnEnemy({5, 0});
    Apply("Events::OnExplosion", R"("Action": "NoteA")", enemy);
    // The lock refuses just the second reaction; the one already set up stays and even outlives
    // the enemy.
    enemy.Effects->LockAddEffects = true;
    Apply("Events::OnExplosion", R"("Action": "NoteB")", enemy);
    Kill(enemy);
    StepSeconds(1);
    Explode();
    EXPECT_EQ(TakeTrace(), "a");
}

TEST_F(EventActionsTest, OnlySomeKindsPutTheContextBack) {
    const auto captured = New<EvaluationContext>();
    const auto other = New<EvaluationContext>();
    EvaluationContext::SetCurrent(captured);
    Apply("Events::OnUltimateActivated", R"("Action": "NoteA")", TheHero());
    Apply("Events::OnWaveStart", R"("Action": "NoteB")", TheHero());

    // Both reactions were set up under the captured context. Raised under another one, the
    // ultimate's reaction leaves that other one current afterwards, while the wave's leaves the
    // captured context in place.
    EvaluationContext::SetCurrent(other);
    TheBattle().OnUltimateActivated(TheHero());
    EXPECT_TRUE(EvaluationContext::Current() == other);
    TheBattle().Arena->OnWaveStarted();
    EXPECT_TRUE(EvaluationContext::Current() == captured);
    EXPECT_EQ(TakeTrace(), "ab");
}

TEST_F(EventActionsTest, TheHerosWalkAndTheWavesEndAreFollowed) {
    Apply("Events::OnHeroMove", R"("Action": "NoteA", "IsMoving": false)", TheHero());
    Apply("Events::OnHeroMove", R"("Action": "NoteB", "IsMoving": true)", TheHero());
    Apply("Events::OnWaveEnd", R"("Action": "NoteA")", TheHero());
    // The hero is standing still, so the reaction to not moving runs as soon as it is applied.
    EXPECT_EQ(TakeTrace(), "a");
    TheHero().Move->SetDirection({1, 0});
    TheHero().Move->Update(0.02f);
    EXPECT_EQ(TakeTrace(), "b");
    TheBattle().CheatComplete();
    EXPECT_EQ(TakeTrace(), "a");
}

TEST_F(EventActionsTest, AConvertedHitLeavesTheUnitBetterOff) {
    Hit(TheHero(), 50);
    Apply("Events::OnDamageHealInsteadOfDamage", "", TheHero());
    // The hit of 10 takes nothing and heals 10, so 50 becomes 60.
    Hit(TheHero(), 10);
    EXPECT_EQ(TheHero().Health->Health, 60);
}

TEST_F(EventActionsTest, ProjectileHitsAreFollowedForATime) {
    Apply("Events::OnProjectileHitExecutor",
          R"("Executor": {"$type": "NotePosition"}, "ByTime": true, "Time": 5, "Count": 1)", TheHero());
    Unit& enemy = SpawnEnemy({5, 0});
    // Hits come at 0, 2, 4 and 6 seconds. The first three fall within the 5 allowed, and with
    // ByTime set the Count of 1 does not cut them short.
    for (int i = 0; i < 4; ++i) {
        TheBattle().OnProjectileHit(nullptr, enemy);
        StepSeconds(2);
    }
    EXPECT_EQ(TakeTrace(), "xxx");
    EXPECT_EQ(NotedPosition, Vector2(5, 0));
}

}

}
