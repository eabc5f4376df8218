/*
 * Works out rewards from the drop amounts in the current arena's configuration, so it needs an
 * active battle. Patrol gold is a plain product, while the mode rewards each pick one amount and
 * pass it through CountOf, which makes it a whole number.
 */
#include "battle/behaviours/vocabulary/getters/RewardGetters.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Looked up at each call, so the amounts follow the arena of the battle that is active now.
const ArenaConfig::DropAmountConfig& DropAmounts() {
    return Battle::Active->Arena->Config->Drop;
}

}

DESCRIBE(ValueGetters::PatrolGoldReward, IValueGetter) {
    FIELD(Hours);
}

float ValueGetters::PatrolGoldReward::Get() {
    // 1.5 hours at 25 gold per hour give 37.5, with no minimum.
    return Hours * DropAmounts().GoldPerHour;
}

DESCRIBE(ValueGetters::ModeReward, IValueGetter) {
    FIELD(Part);
}

float ValueGetters::ModeReward::CountOf(float amount) const {
    // The added half serves rounding: a Part of 0.25 of 10 is 2.5, which becomes 3. The minimum
    // applies last, so even a Part of 0 gives 1.
    return static_cast<float>(std::max(1, Math::ToInt(Part * amount + 0.5f)));
}

DESCRIBE(ValueGetters::GoldRushModeReward, ValueGetters::ModeReward) {}

float ValueGetters::GoldRushModeReward::Get() {
    return CountOf(DropAmounts().GoldRush);
}

DESCRIBE(ValueGetters::BlueprintModeReward, ValueGetters::ModeReward) {}

float ValueGetters::BlueprintModeReward::Get() {
    return CountOf(DropAmounts().Blueprints);
}

DESCRIBE(ValueGetters::EnergyModeReward, ValueGetters::ModeReward) {}

float ValueGetters::EnergyModeReward::Get() {
    return CountOf(DropAmounts().Energy);
}

DESCRIBE(ValueGetters::EggModeReward, ValueGetters::ModeReward) {}

float ValueGetters::EggModeReward::Get() {
    return CountOf(DropAmounts().Eggs);
}

DESCRIBE(ValueGetters::BonesModeReward, ValueGetters::ModeReward) {}

float ValueGetters::BonesModeReward::Get() {
    return CountOf(DropAmounts().Bones);
}

}
