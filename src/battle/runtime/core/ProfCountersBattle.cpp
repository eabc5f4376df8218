/*
 * Keeps three running totals for the profiler. The count functions add one per call, and both
 * `SampleAll` and a reset put all three back to zero.
 */
#include "battle/runtime/core/ProfCountersBattle.h"

#include "engine/object/Statics.h"

namespace game {

namespace {

void ClearAccumulators() {
    ProfCountersBattle::InstantiateAccum = 0;
    ProfCountersBattle::AttacksAccum = 0;
    ProfCountersBattle::ProjectilesLaunchedAccum = 0;
}

}

ON_RESET {
    ClearAccumulators();
}

void ProfCountersBattle::CountInstantiate() {
    ++InstantiateAccum;
}

void ProfCountersBattle::CountAttack() {
    ++AttacksAccum;
}

void ProfCountersBattle::CountProjectileLaunched() {
    ++ProjectilesLaunchedAccum;
}

void ProfCountersBattle::SampleAll(const Battle&) {
    ClearAccumulators();
}

}
