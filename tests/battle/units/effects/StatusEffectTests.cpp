/*
 * Follows status effects on one unit from adding through stacking, expiry and periodic actions to
 * refusal and removal. The fixture starts a battle and spawns an enemy as the carrier; configs
 * from MakeConfig append a character to Trace when they are added or removed, so the order of
 * events can be compared as a string. Time passes either through battle steps or through direct
 * calls to Update.
 */
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IStatusEffectRestriction.h"
#include "battle/fixture/BattleTest.h"
#include "battle/fixture/Scripted.h"
#include "battle/units/IUnitFx.h"
#include "battle/units/effects/StatusEffect.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"

namespace game {
namespace {

using StackType = StatusEffectConfig::StackType;

class ForSteps final : public StatusEffectEndCondition {
public:
    explicit ForSteps(int steps) : _steps(steps) {}
    // Returns true while the effect should go on. With 3 steps it answers true, true, false, so
    // the effect ends in its third update.
    bool Update(float time) override { return --_steps > 0; }

private:
    int _steps;
};

// Being permanent is more than never running out: RemoveEffect also refuses such an effect.
class ForGood final : public StatusEffectEndCondition {
public:
    bool Update(float time) override { return true; }
    bool IsPermanent() const override { return true; }
};

class ForbidsAll final : public IStatusEffectRestriction {
public:
    bool IsRestrict(StatusEffectConfig& effect, Unit& unit) override { return true; }
};

// Serves as its own creator and visual, so a single counter covers each effect that uses it: Shown
// is the number of visuals added and not yet removed.
class CountedFx final : public IUnitFxCreator, public IUnitFx {
public:
    int Shown = 0;

    Ref<IUnitFx> Add(game::StatusEffect& effect, Unit& unit) override {
        ++Shown;
        return this;
    }
    Handle<game::StatusEffect> StatusEffect() const override { return {}; }
    void Remove() override { --Shown; }
};

class StatusEffectTest : public BattleTest {
protected:
    std::string Trace;
    Handle<Unit> Carrier;
    Ref<UnitStatusEffects> Effects;

    StatusEffectTest() {
        StartBattle();
        Carrier = SpawnEnemy({5, 0});
        Effects = Carrier->Effects;
    }
    // Ends the battle here because the remove actions write to Trace, which no longer exists by
    // the time the base class destructor runs.
    ~StatusEffectTest() override { EndBattle(); }

    /// Traces "+" when it is added and "-" when it is removed.
    Ref<StatusEffectConfig> MakeConfig(StackType stack = StackType::None) {
        const auto config = New<StatusEffectConfig>();
        config->Stack = stack;
        config->AddAction = Scripted::Note(Trace, "+");
        config->RemoveAction = Scripted::Note(Trace, "-");
        return config;
    }
};

TEST_F(StatusEffectTest, AddingTwiceFollowsTheStackRule) {
    // Each row gives the instances left after two adds, the trace of those adds, and the trace of
    // two RemoveEffect calls. With UseExistedAddStack the first removal just takes a stack off, so
    // it traces nothing and the second one really removes.
    const struct {
        StackType Stack;
        size_t Instances;
        std::string Adding;
        std::string FirstRemoval;
        std::string SecondRemoval;
    } cases[] = {
        {StackType::None, 2, "++", "--", ""},
        {StackType::UseExisted, 1, "+", "-", ""},
        {StackType::RemoveExisted, 1, "+-+", "-", ""},
        {StackType::UseExistedAddStack, 1, "+", "", "-"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.Stack));
        const auto config = MakeConfig(expected.Stack);
        Effects->AddEffect({}, *config, {});
        Effects->AddEffect({}, *config, {});
        EXPECT_EQ(Effects->StatusEffects.size(), expected.Instances);
        // The exchange also empties Trace, so the next comparison sees new events alone.
        EXPECT_EQ(std::exchange(Trace, {}), expected.Adding);

        for (const std::string& removal : {expected.FirstRemoval, expected.SecondRemoval}) {
            // An empty expected trace means that this call removes no effect and must return
            // false.
            EXPECT_EQ(Effects->RemoveEffect(*config), !removal.empty());
            EXPECT_EQ(std::exchange(Trace, {}), removal);
        }
    }
}

TEST_F(StatusEffectTest, AddingAgainRestartsTheDurationButStacksTakeNone) {
    const auto restarting = MakeConfig(StackType::UseExisted);
    const auto stacking = MakeConfig(StackType::UseExistedAddStack);
    // The error is logged but the effect is still added, without a duration: a count of 1 would
    // have ended it in the first step, yet it outlives all five below.
    Effects->AddEffect({}, *stacking, New<ForSteps>(1));
    EXPECT_TRUE(TakeError("End Condition not supported"));

    Effects->AddEffect({}, *restarting, New<ForSteps>(3));
    Step(2);
    // One step of the first count is left here. The new count of 3 replaces it, so the effect
    // survives two more steps and ends in the third.
    Effects->AddEffect({}, *restarting, New<ForSteps>(3));
    Step(2);
    EXPECT_TRUE(Effects->HasEffect(*restarting));
    Step();
    EXPECT_FALSE(Effects->HasEffect(*restarting));
    EXPECT_TRUE(Effects->HasEffect(*stacking));
    EXPECT_EQ(Effects->GetEffects().ToList().size(), 1u);
    EXPECT_EQ(Effects->GetEffects({}, true).ToList().size(), 2u);
}

TEST_F(StatusEffectTest, APermanentEffectIsNeverRemovedButLosesItsVisualsInThePool) {
    const auto fx = New<CountedFx>();
    const auto config = MakeConfig(StackType::RemoveExisted);
    config->Fx = fx;
    const auto permanent = Effects->AddEffect({}, *config, New<ForGood>());
    EXPECT_FALSE(Effects->RemoveEffect(*permanent));

    // RemoveExisted cannot remove the permanent instance, so the new one joins it and two visuals
    // are shown.
    EXPECT_TRUE(Effects->AddEffect({}, *config, {}));
    EXPECT_EQ(fx->Shown, 2);

    TheBattle().DestroyUnit(*Carrier);
    // The single "-" belongs to the ordinary effect. The permanent one goes without its remove
    // action, but its visual is still taken off.
    EXPECT_EQ(Trace, "++-");
    EXPECT_EQ(fx->Shown, 0);
}

TEST_F(StatusEffectTest, ThePeriodCarriesOverAndRunsForItsOwnerInItsOwnContext) {
    const auto config = Parse<StatusEffectConfig>(R"({"PeriodicTime": 0.625})");
    const auto context = New<EvaluationContext>();
    config->PeriodicAction = New<Scripted::Action>([&](Unit& unit, const UnitActionContext& action) {
        EXPECT_TRUE(Carrier == &unit);
        EXPECT_TRUE(action.Owner == &TheHero());
        EXPECT_TRUE(EvaluationContext::Current() == context);
        // Turns the dot of the current step into a mark, which shows in which update the action
        // ran.
        Trace.back() = 'x';
    });
    EvaluationContext::SetCurrent(context);
    Effects->AddEffect(TheHero(), *config, {});

    for (int step = 0; step < 8; ++step) {
        // Clears the current context before each update, so the action can see the right one only
        // if the effect kept it from AddEffect and sets it again.
        EvaluationContext::SetCurrent({});
        Trace += '.';
        Effects->Update(0.25f);
    }
    // Updates come each 0.25, so periods of 0.625 fall due at 0.625, 1.25 and 1.875 and fire in
    // steps 3, 5 and 8. Dropping the remainder would give steps 3 and 6.
    EXPECT_EQ(Trace, "..x.x..x");
}

TEST_F(StatusEffectTest, ALockAConditionOrARestrictionRefuses) {
    const auto config = MakeConfig();
    Effects->LockAddEffects = true;
    EXPECT_FALSE(Effects->AddEffect({}, *config, {}));
    Effects->LockAddEffects = false;

    config->ApplyTo = New<Scripted::Condition>([](Unit& unit) { return !unit.IsEnemy; });
    EXPECT_FALSE(Effects->AddEffect({}, *config, {}));
    // Cleared so that the last refusal can come from the shield's restriction alone.
    config->ApplyTo = {};

    const auto shield = New<StatusEffectConfig>();
    shield->Restriction = New<ForbidsAll>();
    Effects->AddEffect({}, *shield, {});
    EXPECT_FALSE(Effects->AddEffect({}, *config, {}));
    EXPECT_EQ(Trace, "");
}

TEST_F(StatusEffectTest, DeathRunsTheDeathActionsOnceAndThePoolRemovesTheEffects) {
    const auto config = MakeConfig();
    config->DeathAction = Scripted::Note(Trace, "!");
    Effects->AddEffect({}, *config, {});

    Kill(*Carrier);
    // The remove action does not run at the kill itself; it follows within the next second.
    EXPECT_EQ(Trace, "+!");
    StepSeconds(1);
    EXPECT_EQ(Trace, "+!-");
}

}
}
