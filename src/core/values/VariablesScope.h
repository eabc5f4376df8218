#pragma once

#include "core/values/IValue.h"
#include "engine/object/OrderedMap.h"

namespace game {

/// Named value nodes. The authored list is turned into a map when it is loaded; every change at run time is made to
/// the map alone. In content: [["Damage", 10], ["Cooldown", [1, 2]]].
class VariablesScope : public virtual Object {
public:
    struct Variable {
        std::string Name;
        Ref<IValue> Value;
    };

    std::vector<Variable> Variables;
    OrderedMap<std::string, Ref<IValue>> VariablesDictionary;

    /// In the order in which they were first added.
    std::vector<std::string> VariableNames() const;
    void SetValue(const std::string& name, Ref<IValue> value);
    /// Empty for an unknown name.
    Ref<IValue> GetValue(std::string_view name) const;

    /// Also empty for a node of another result type.
    template <class T>
    Ref<IValueOf<T>> GetValue(std::string_view name) const {
        return GetValueAs<IValueOf<T>>(name);
    }

    template <class T>
    Ref<T> GetValueAs(std::string_view name) const {
        return Cast<T>(GetValue(name));
    }

    template <class T>
    bool Exists(std::string_view name) const {
        return !name.empty() && GetValue<T>(name);
    }

    /// Zero unless Exists.
    template <class T>
    T Get(std::string_view name) const {
        const Ref<IValueOf<T>> node = name.empty() ? nullptr : GetValue<T>(name);
        return node ? node->Get() : T{};
    }

    /// Returns true even for an unknown name, which gives zero.
    template <class T>
    bool TryGet(std::string_view name, T& value) const {
        value = Get<T>(name);
        return true;
    }

    /// Replaces every node by ValueAsConstant of it, so that a random one is drawn once.
    void Freeze();
    /// A new scope that shares this one's nodes, unconverted.
    Ref<VariablesScope> AsFrozenScope() const;
    /// Takes over the names that are missing here and sums the floats that both have; other clashes keep this node.
    void MergeWithAddition(Handle<VariablesScope> other);
    /// A constant of the current value; empty for a node that gives neither a float nor a vector.
    static Ref<IValue> ValueAsConstant(const Ref<IValue>& value);
    std::string ToString() const;

    /// Rebuilds the map from the authored list.
    void InitDictionary();
    void OnChanged() { InitDictionary(); }
    void AfterRead() { InitDictionary(); }
};

}
