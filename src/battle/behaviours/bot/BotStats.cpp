/*
 * Counts how often the bot plans anew and why, and sums it up as averages. Tick ages the current
 * plan, OnDangerForce reads that age and OnRepick banks it and sets it to zero, so for a plan cut
 * short by danger OnDangerForce has to be called first. OnPlan then notes what the new plan chose.
 */
#include "battle/behaviours/bot/BotStats.h"

#include "core/math/MathUtils.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"

namespace game {

namespace {

float Percent(int part, int whole) {
    return MathUtils::DivideOrZero(100.0f * static_cast<float>(part), whole);
}

}

ON_RESET {
    BotStats::Reset();
}

void BotStats::Reset() {
    Repicks = 0;
    DangerForces = 0;
    PlanAge = 0.0f;
    PlanTimeSum = 0.0f;
    DangerInterruptAgeSum = 0.0f;
    EnemyDistSum = 0.0f;
    EnemyDistSamples = 0;
    FleeRepicks = 0;
    Flapped = 0;
    PrevRule.clear();
    PrevPrevRule.clear();
}

void BotStats::OnDangerForce() {
    ++DangerForces;
    DangerInterruptAgeSum += PlanAge;
}

void BotStats::OnRepick() {
    ++Repicks;
    PlanTimeSum += PlanAge;
    PlanAge = 0.0f;
}

void BotStats::OnPlan(std::string_view rule, bool isFlight, float nearestEnemyDistance) {
    // Zero and the largest float do not count as distances; a single such maximum would swamp the
    // average.
    if (nearestEnemyDistance > 0.0f && nearestEnemyDistance < std::numeric_limits<float>::max()) {
        EnemyDistSum += nearestEnemyDistance;
        ++EnemyDistSamples;
    }
    if (isFlight) {
        ++FleeRepicks;
    }
    // The rules A, B, A count one flap at the third plan; A, A, A counts none, since the rule
    // never changed.
    if (!rule.empty() && rule == PrevPrevRule && rule != PrevRule) {
        ++Flapped;
    }
    // The older name moves first; the other way round both would hold the new rule.
    PrevPrevRule = PrevRule;
    PrevRule = rule;
}

std::string BotStats::Summary() {
    return FormatInvariant("repicks={0} dangerForce={1} ({2:F0}%) avgPlan={3:F1}s avgDangerCut={4:F1}s", Repicks,
                           DangerForces, Percent(DangerForces, Repicks), MathUtils::DivideOrZero(PlanTimeSum, Repicks),
                           MathUtils::DivideOrZero(DangerInterruptAgeSum, DangerForces)) +
           FormatInvariant(" dist={0:F1} flee={1:F0}% flap={2}",
                           MathUtils::DivideOrZero(EnemyDistSum, EnemyDistSamples), Percent(FleeRepicks, Repicks),
                           Flapped);
}

}
