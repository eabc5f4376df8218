/*
 * Reads named nodes from content and keeps them in a map that the lookups and changes work on.
 * InitDictionary rebuilds this map from Variables, so what SetValue, Freeze or MergeWithAddition
 * changed lasts only until its next run. Scopes may share nodes; freezing and merging replace map
 * entries and don't write to the nodes.
 */
#include "core/values/VariablesScope.h"

#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VariablesScope::Variable) {
    FIELD(Name);
    FIELD(Value);
    type.Shorthand([](const Json& pair) {
        const bool isPair = pair.IsArray() && pair.Size() == 2;
        return isPair ? Json::MakeObject({{"Name", pair.At(0)}, {"Value", pair.At(1)}}) : Json();
    });
}

DESCRIBE(VariablesScope) {
    FIELD(Variables);
    type.Shorthand("Variables");
}

std::vector<std::string> VariablesScope::VariableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : VariablesDictionary) {
        names.push_back(name);
    }
    return names;
}

void VariablesScope::SetValue(const std::string& name, Ref<IValue> value) {
    VariablesDictionary[name] = std::move(value);
}

Ref<IValue> VariablesScope::GetValue(std::string_view name) const {
    const Ref<IValue>* value = VariablesDictionary.Find(name);
    return value ? *value : nullptr;
}

void VariablesScope::Freeze() {
    // Walks a copy of the names because SetValue writes to the map during the loop. A node that
    // gives neither a float nor a vector leaves its name with an empty value.
    for (const std::string& name : VariableNames()) {
        SetValue(name, ValueAsConstant(GetValue(name)));
    }
}

Ref<VariablesScope> VariablesScope::AsFrozenScope() const {
    auto scope = New<VariablesScope>();
    // Later changes to either map don't reach the other. Variables isn't copied, so InitDictionary
    // on the new scope would empty it.
    scope->VariablesDictionary = VariablesDictionary;
    return scope;
}

void VariablesScope::MergeWithAddition(Handle<VariablesScope> other) {
    // Merging a scope with itself would double its floats.
    if (!other || other == this) {
        return;
    }
    for (const auto& [name, otherValue] : other->VariablesDictionary) {
        const Ref<IValue> ownValue = GetValue(name);
        if (!ownValue) {
            SetValue(name, otherValue);
        } else if (Is<IFloatValue>(ownValue) && Is<IFloatValue>(otherValue)) {
            const float own = Cast<IFloatValue>(ownValue)->Get();
            // Both nodes are evaluated now and the sum is fixed: 10 plus a [1, 3] that draws 2.5
            // stays 12.5.
            SetValue(name, Constant(own + Cast<IFloatValue>(otherValue)->Get()));
        }
    }
}

Ref<IValue> VariablesScope::ValueAsConstant(const Ref<IValue>& value) {
    if (const auto number = Cast<IFloatValue>(value)) {
        return Constant(number->Get());
    }
    if (const auto flat = Cast<IVector2Value>(value)) {
        return Constant(flat->Get());
    }
    if (const auto spatial = Cast<IVector3Value>(value)) {
        return Constant(spatial->Get());
    }
    return nullptr;
}

std::string VariablesScope::ToString() const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : VariablesDictionary) {
        lines.push_back(Format("[{0}] = {1}", name, value ? value->ToString() : ""));
    }
    return engine::Text::Join("\n", lines);
}

void VariablesScope::InitDictionary() {
    VariablesDictionary.clear();
    for (const Variable& variable : Variables) {
        if (!variable.Name.empty()) {
            // For a repeated name the later value wins.
            SetValue(variable.Name, variable.Value);
        }
    }
}

}
