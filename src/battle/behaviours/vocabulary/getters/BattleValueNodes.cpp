/*
 * Offers numbers of the battle as value nodes that take no inputs. Apart from the hero's maximum
 * health, which is read here directly, the nodes pass their fields to BattleReadings, which does
 * the lookup and settles the fallback. No value is stored between calls, so each Get reflects the
 * battle at that moment.
 */
#include "battle/behaviours/vocabulary/getters/BattleValueNodes.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroMaxHealth, ValueFloatWithoutInputs) {}

float HeroMaxHealth::Get() {
    // Just the battle is tested, so an active one must already have its hero.
    return Battle::Active ? Battle::Active->Hero->Health->MaxHealth() : 0.0f;
}

DESCRIBE(HeroStat, ValueFloatWithoutInputs) {
    FIELD(Type);
    FIELD(Percent);
}

float HeroStat::Get() {
    return BattleReadings::HeroStatShare(Type, Percent);
}

DESCRIBE(BattleVariable, ValueFloatWithoutInputs) {
    FIELD(Name);
}

float BattleVariable::Get() {
    return BattleReadings::ReadVariable(Name, _key);
}

std::vector<std::string> BattleVariable::GetBattleVariables() {
    return BattleReadings::VariableNames();
}

DESCRIBE(ArenaFeatureVariable, ValueFloatWithoutInputs) {
    FIELD(Variable);
}

float ArenaFeatureVariable::Get() {
    return BattleReadings::Features().Get(Variable);
}

DESCRIBE(BattleBonusVariable, ArenaFeatureVariable) {}

DESCRIBE(FloatContextVariable, ValueFloatWithoutInputs) {
    FIELD(Name);
}

float FloatContextVariable::Get() {
    const Ref<EvaluationContext>& context = EvaluationContext::Current();
    // Logged before the read and with a test for null, so a read without a context is recorded
    // too.
    Log::Info(Format("Current context when getting [{0}]: {1}", Name, context ? context->ToString() : ""));
    return BattleReadings::ReadContextVariable(Name);
}

}
