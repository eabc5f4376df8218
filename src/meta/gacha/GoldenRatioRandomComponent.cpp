/*
 * Keeps the player's named number sequences and prepares them for the save. Draws work on the map
 * alone; BeforeWrite copies it into two parallel lists and AfterRead rebuilds it from them, so the
 * lists are current only around a save or load.
 */
#include "meta/gacha/GoldenRatioRandomComponent.h"

#include "core/random/SubtractiveRandom.h"
#include "engine/reflect/Describe.h"
#include "meta/gacha/GoldenRatioRandom.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(GoldenRatioRandomComponent::Model, ProfileComponentWithData::IData) {
    FIELD(SeedsKeys);
    FIELD(SeedsValues);
}

PROFILE_COMPONENT_WITH_MODEL(GoldenRationRandom, GoldenRatioRandomComponent, "GoldenRatioRandom");

namespace {

constexpr float GoldenRatio = 1.618034f;

/// A clock-seeded start in [0, 1): a double just below 1 that narrows to 1.0f starts at 0 instead.
float RandomStart() {
    const float start = static_cast<float>(SubtractiveRandom().NextDouble());
    return start >= 1.0f ? 0.0f : start;
}

}

void GoldenRatioRandomComponent::Model::BeforeWrite() {
    // The lists still hold the entries of the last save or load, which would otherwise be written
    // twice.
    SeedsKeys.clear();
    SeedsValues.clear();
    for (const auto& [key, value] : Seeds) {
        SeedsKeys.push_back(key);
        SeedsValues.push_back(value);
    }
}

void GoldenRatioRandomComponent::Model::AfterRead() {
    Seeds.clear();
    const size_t count = std::min(SeedsKeys.size(), SeedsValues.size());
    for (size_t i = 0; i < count; ++i) {
        Seeds[SeedsKeys[i]] = SeedsValues[i];
    }
}

Ref<GoldenRatioRandom> GoldenRatioRandomComponent::Get(const std::string& id) const {
    return New<GoldenRatioRandom>(id);
}

float GoldenRatioRandomComponent::NextFloat(const std::string& seedId) {
    engine::OrderedMap<std::string, float>& seeds = Data().Seeds;
    if (!seeds.Contains(seedId)) {
        seeds[seedId] = RandomStart();
    }
    // A reference into the map, so the assignment below stores the next number of the sequence.
    float& number = seeds.At(seedId);
    const float value = number;
    const float moved = value + GoldenRatio;
    // Dropping the whole part keeps the number below 1: 0.5 + 1.618034 = 2.118034 becomes
    // 0.118034, while this call still returns 0.5.
    number = moved - std::floor(moved);
    return value;
}

}
