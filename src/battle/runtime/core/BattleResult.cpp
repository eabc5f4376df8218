/*
 * Settles how a battle ends and what follows the hero's death. The result lives in the hero's
 * BattleStats, where None means undecided: Win and Lose write it and then call OnBattleCompleted,
 * while Revive sets it back to None so that the battle can be decided again. A hero's death may
 * lead to a delayed check, which ends the battle unless the hero is alive again by then.
 */
#include "battle/runtime/core/Battle.h"

#include "battle/behaviours/level/LevelGoals.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/object/Log.h"

namespace game {

void Battle::Win() {
    BattleStats& stats = *Hero->BattleStats;
    // The meta handler is asked only while the result is open. If it refuses, the result stays
    // None, so a later call can still decide the battle.
    if (stats.Result != BattleStats::Results::None || !Config->Meta->Win()) {
        return;
    }
    Log::Info("[Result] Win @ Battle.Win");
    stats.Result = BattleStats::Results::Win;
    OnBattleCompleted();
}

void Battle::Lose() {
    // In these modes a defeat ends the battle as a win, still subject to the checks in Win.
    if (IsAnyOf(Type(), {BattleType::Archer, BattleType::Survival, BattleType::Turrhold})) {
        Win();
        return;
    }
    BattleStats& stats = *Hero->BattleStats;
    if (stats.Result != BattleStats::Results::None) {
        return;
    }
    Log::Info("[Result] Lose @ Battle.Lose");
    stats.Result = BattleStats::Results::Lose;
    OnBattleCompleted();
}

bool Battle::Revive() {
    if (!Hero->Health->IsDead) {
        return false;
    }
    BattleStats& stats = *Hero->BattleStats;
    // Takes the count before this revive is added below, so the first revive passes 0.
    Hero->Revive(stats.Resurrections);
    // A hero revived in the step of its death has not left the list yet.
    if (!CollectionExtensions::Contains(Units, Hero)) {
        Units.push_back(Hero);
        AddBattleTarget(New<UnitBattleTarget>(Hero));
    }
    Log::Info("[Result] None @ Battle.Revive");
    stats.Result = BattleStats::Results::None;
    stats.CanSave = false;
    ++stats.Resurrections;
    // Must come before the goal is cleared on the next line.
    LevelGoals::Revive(stats.CompleteGoal);
    stats.CompleteGoal = {};
    return true;
}

void Battle::HandleHeroDeath() {
    if (BattleCamera) {
        BattleCamera->SetToCloseUp();
    }
    ++Hero->BattleStats->Deaths;
    if (Config->Meta->OnHeroDeath()) {
        const auto check = [battle = Handle(this)] { battle->InternalCheckLevelFail(); };
        BattleRoutineHelper::InvokeWithDelay(check, Config->Effects.HeroDeathTime);
    }
}

void Battle::InternalCheckLevelFail() {
    if (!Hero->Health->IsDead) {
        return;
    }
    // Heroes also holds the bots, so a PvP battle is won here only if every one of them is dead
    // too.
    const auto isDead = [](const Ref<game::Hero>& hero) { return hero->Health->IsDead; };
    if (Type() == BattleType::Pvp && std::all_of(Heroes.begin(), Heroes.end(), isDead)) {
        Log::Info("[Result] Win @ Battle.InternalCheckLevelFail (PvP simultaneous death)");
        Win();
    } else {
        Lose();
    }
}

}
