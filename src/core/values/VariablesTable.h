#pragma once

#include "core/values/Value.h"
#include "core/values/VariablesScope.h"
#include "engine/reflect/Asset.h"

namespace game {

/// A scope that several configurations can read.
class VariablesTable : public Asset {
public:
    Ref<VariablesScope> Variables = New<VariablesScope>();
};

/// One named variable of a table; zero when the table, the name or a node of that type is missing.
template <class T>
class ValueFromTable : public ValueWithoutInputs<Value<T>> {
public:
    Ref<VariablesTable> Table;
    std::string Name;

    T Get() override { return Table && Table->Variables ? Table->Variables->Get<T>(Name) : T{}; }

    /// The names that Name may take.
    std::vector<std::string> GetTableVariables() const {
        if (!Table || !Table->Variables) {
            return {};
        }
        std::vector<std::string> names = Table->Variables->VariableNames();
        std::erase_if(names, [this](const std::string& name) { return !Table->Variables->Exists<T>(name); });
        return names;
    }
};

/// A table's float, for any float operand slot.
class FloatValueFromTable final : public ValueFromTable<float>, public virtual IFloatValue {};

}
