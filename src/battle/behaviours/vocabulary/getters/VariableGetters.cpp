/*
 * Looks up numbers in the arena's features, the battle's variables, the evaluation context and
 * variable tables, or picks one of two values by a flag. Lookups that BattleReadings offers are
 * delegated to it; the base values and the tables are read here. A name that the battle lacks is
 * logged and gives 0, while a missing battle, context or table gives 0 without a log where it is
 * tested for.
 */
#include "battle/behaviours/vocabulary/getters/VariableGetters.h"

#include "battle/behaviours/vocabulary/getters/BattleReadings.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/values/IValue.h"
#include "core/values/VariablesTable.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ValueGetters::ArenaFeatureVariable, IValueGetter) {
    FIELD(Variable);
}

float ValueGetters::ArenaFeatureVariable::Get() {
    return BattleReadings::Features().Get(Variable);
}

DESCRIBE(ValueGetters::BattleBonusVariable, ValueGetters::ArenaFeatureVariable) {}

DESCRIBE(ValueGetters::ByArenaFeatureBool, IValueGetter) {
    FIELD(Variable);
    FIELD(TrueValue);
    FIELD(FalseValue);
}

float ValueGetters::ByArenaFeatureBool::Get() {
    // Both results are plain numbers here, whereas BySkipDrops holds getters and evaluates the
    // chosen one.
    return BattleReadings::Features().Get(Variable) ? TrueValue : FalseValue;
}

DESCRIBE(ValueGetters::BySkipDrops, IValueGetter) {
    FIELD(Drop);
    FIELD(TrueValue);
    FIELD(FalseValue);
}

float ValueGetters::BySkipDrops::Get() {
    // Drops are matched by asset name, so the set must hold names in that same form.
    return Battle::Active->SkipDrops.contains(Drop->AssetName()) ? TrueValue->Get() : FalseValue->Get();
}

DESCRIBE(ValueGetters::BattleVariable, IValueGetter) {
    FIELD(Name);
}

float ValueGetters::BattleVariable::Get() {
    // Tested here because ReadVariable dereferences the active battle.
    return Battle::Active ? BattleReadings::ReadVariable(Name, _key) : 0.0f;
}

std::vector<std::string> ValueGetters::BattleVariable::GetBattleVariables() {
    return BattleReadings::VariableNames();
}

DESCRIBE(ValueGetters::BattleVariableBase, IValueGetter) {
    FIELD(Name);
}

float ValueGetters::BattleVariableBase::Get() {
    // Prepares the key that the next line looks up, so it must come first. A Name of Speed is
    // sought as Base_Speed.
    _key.Get("Base_", Name);
    const Ref<FloatValue> variable = Battle::Active->Get(_key);
    if (!variable) {
        Log::Error("Base value for variable with name " + Name + " not found in battle");
        return 0.0f;
    }
    return variable->Value();
}

std::vector<std::string> ValueGetters::BattleVariableBase::GetBattleVariables() {
    // These names carry no prefix, since Get adds it; a Name that already had one would get it
    // twice.
    return BattleReadings::VariableNames();
}

DESCRIBE(ValueGetters::ItemVariable, IValueGetter) {
    FIELD(Name);
    FIELD(HeroHasItem);
}

float ValueGetters::ItemVariable::Get() {
    Log::Error("Item variables are not supported! (tried access variable [" + Name + "])");
    return 0.0f;
}

DESCRIBE(ValueGetters::ContextVariable, IValueGetter) {
    FIELD(Name);
}

float ValueGetters::ContextVariable::Get() {
    return BattleReadings::ReadContextVariable(Name);
}

DESCRIBE(ValueGetters::TableVariable, IValueGetter) {
    FIELD(Table).Optional();
    FIELD(Name);
}

float ValueGetters::TableVariable::Get() {
    // The table is optional, so its absence is no error and is not logged.
    return Table && Table->Variables ? Table->Variables->Get<float>(Name) : 0.0f;
}

std::vector<std::string> ValueGetters::TableVariable::GetTableVariables() const {
    // Borrows the name listing of FloatValueFromTable through a temporary reader, so both list the
    // same names for one table. The table must be set before the call.
    FloatValueFromTable reader;
    reader.Table = Table;
    return reader.GetTableVariables();
}

}
