/*
 * Hands out a battle's gold drop by a percentage roll made afresh on each request.
 */
#include "meta/events/frontier/FrontierGoldDropCreator.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/DropRules.h"
#include "core/random/IRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"

namespace game {

DESCRIBE(FrontierGoldDropCreator, IUltimateDropCreator) {
    FIELD(Drop).Optional();
    FIELD(Probability).Optional();
}

FrontierGoldDropCreator::FrontierGoldDropCreator() : Drop(New<DropGold>()) {}

Ref<IGetUltimateDrop> FrontierGoldDropCreator::Create() {
    // The instance gets its own copy, so the configured drop is not shared with it.
    return New<Instance>(Drop ? engine::Clone(*Drop) : nullptr, Probability);
}

std::vector<Ref<IUnitDrop>> FrontierGoldDropCreator::Instance::Get() {
    if (!Drop) {
        return {};
    }
    // Without a battle or its random source the roll is 0, so a probability above 0 passes. The
    // comparison is strict: a roll of 25 fails at 25.
    const float roll = Battle::Active && Battle::Active->Random ? Battle::Active->Random->NextFloat() * 100.0f : 0.0f;
    if (roll < static_cast<float>(Probability)) {
        return {Drop};
    }
    return {};
}

}
