/*
 * Actions that start a unit timer, log an error, run an executor or hurt the hero. RunExecutor and
 * DamageHero settle part of their input in OnInit, the setup and the base damage, so later changes
 * to those parameters don't count until the task is initialised again. RunExecutor is the only one
 * that can outlast its execute call; it then ends through the callback it gives to the executor.
 */
#include "battle/behaviours/tasks/ScriptTasks.h"

#include "battle/behaviours/components/Setups.h"
#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnRecord.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(Tasks::Actions::SetTimer, ActionTask) {
    FIELD(Id);
    FIELD(Time);
}

DESCRIBE(Tasks::Actions::LogError, ActionTask) {
    FIELD(Message);
}

DESCRIBE(Tasks::Actions::RunExecutor, ActionTask) {
    FIELD(ExecutorSetupId);
    FIELD(Wait);
}

DESCRIBE(Tasks::Actions::DamageHero, ActionTask) {
    FIELD(SelfDamage);
    FIELD(Damage);
    FIELD(DamageType);
}

namespace Tasks::Actions {

std::string SetTimer::NodeText() const {
    return Format("Set timer {0} for {1} sec", Id.ToString(), Time.ToString());
}

void SetTimer::OnExecute() {
    Unit().SetTimer(Get(Id), Get(Time));
    EndAction(true);
}

void LogError::OnExecute() {
    Log::Error(Get(Message));
    EndAction(true);
}

std::string RunExecutor::NodeText() const {
    return "Run Executor " + ExecutorSetupId.ToString() + " and " + (Wait.Value ? "wait completion" : "don't wait");
}

std::string RunExecutor::OnInit() {
    return FindSetup(_setup, "Executor", Get(ExecutorSetupId));
}

void RunExecutor::OnExecute() {
    game::Unit& unit = Unit();
    // Tested before the executor starts, so a refused run has no effects at all.
    if (unit.Effects->LockAddEffects) {
        EndAction(false);
        return;
    }
    // Read before Run, so that nothing the executor does can change the choice for this run.
    const bool waits = Get(Wait);
    const auto context = New<ExecutorContext>(unit, unit.Transform->Position, EvaluationContext::Current());
    // The callback can come late, when the task is gone or has been started again. The handle
    // covers the first case and the run number the second: a callback from run 3 that arrives
    // during run 4 finds the numbers different and doesn't end the newer run.
    _setup->Executor->Run(context, [task = Handle(this), run = RunCount()] {
        if (task && task->RunCount() == run) {
            task->EndAction(true);
        }
    });
    if (!waits) {
        EndAction(true);
    }
}

std::string DamageHero::OnInit() {
    const Handle<EnemyConfig> config = Cast<EnemyConfig>(Unit().Config);
    // Only an EnemyConfig can give the damage of the enemy's kind. With SelfDamage off the config
    // is not used and may be of another type.
    if (SelfDamage && !config) {
        return "Damage hero with self damage, works only for enemy units";
    }
    const SpawnRecord* spawn = Unit().GetComponent<SpawnRecord>();
    // The base damage is fixed here for all later runs. A unit without a SpawnRecord asks for its
    // damage with a null context.
    ActualDamage = SelfDamage ? config->GetDamage(spawn ? spawn->Context : nullptr) : Get(Damage);
    return {};
}

void DamageHero::OnExecute() {
    game::Unit& unit = Unit();
    Hero& hero = *Battle::Active->Hero;
    // A dead hero is left alone, yet the task still succeeds.
    if (!hero.Health->IsDead) {
        const Vector2 position = unit.Transform->Position;
        const float bonus = unit.GetDamageBonuses(Get(DamageType), &hero, &unit, position);
        // The bonus is a fraction added to the base and is asked for in every run: an ActualDamage
        // of 10 with a bonus of 0.5 deals 15.
        hero.Health->ReceiveDamage({.Dealer = unit,
                                    .AttackPoint = position,
                                    .Value = ActualDamage * (1.0f + bonus),
                                    .DamageType = Get(DamageType),
                                    .Velocity = unit.DirectionToHero});
    }
    EndAction(true);
}

}

}
