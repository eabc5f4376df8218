#pragma once

#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Serializer.h"

#include <any>
#include <unordered_map>

namespace engine {

/// The variables of one running tree. A variable takes its type from its first use, and using it as another throws.
class Blackboard {
public:
    /// Forgets everything and declares these variables, with their first values as content writes them.
    void Reset(const OrderedMap<std::string, Json>& declared);

    /// Throws for a variable that was neither declared nor set. Valid until the next Reset.
    template <class T>
    T& Get(const std::string& name) {
        Variable& variable = Require(name);
        if (!variable.Value.has_value()) {
            variable.Value = Convert<T>(variable.Declared);
        }
        T* value = std::any_cast<T>(&variable.Value);
        if (!value) {
            ThrowWrongType(name);
        }
        return *value;
    }

    template <class T>
    void Set(const std::string& name, T value) {
        _variables.try_emplace(name);
        Get<T>(name) = std::move(value);
    }

private:
    struct Variable {
        Json Declared;
        std::any Value;
    };

    template <class T>
    static T Convert(const Json& json) {
        T value{};
        if (!json.IsNull()) {
            Assets::Read(value, json);
        }
        return value;
    }

    Variable& Require(const std::string& name);
    [[noreturn]] static void ThrowWrongType(const std::string& name);

    std::unordered_map<std::string, Variable> _variables;
};

/// The name of an asset or a template, or "NULL".
std::string NameInContent(const Object* object);

/// A setting of a task: a fixed value or, written "$Name" in content, a variable of the blackboard. A task reads and
/// writes it with Get and Set.
template <class T>
struct TreeParameter {
    T Value{};
    std::string Variable;

    bool IsBound() const { return !Variable.empty(); }
    /// For the text of a node.
    std::string ToString() const { return IsBound() ? "$" + Variable : FixedText(); }

    void ReadJson(const Json& json) {
        const bool isBinding = json.IsText() && json.AsText().starts_with('$');
        Variable = isBinding ? json.AsText().substr(1) : "";
        if (!isBinding) {
            Assets::Read(Value, json);
        }
    }

    Json WriteJson() const { return IsBound() ? Json("$" + Variable) : Serializer::Write(Value); }

private:
    std::string FixedText() const {
        if constexpr (requires { Value.Get(); }) {
            return NameInContent(Value.Get());
        } else if constexpr (requires { Value.front().X; }) {
            return WriteJson().Dump();
        } else {
            return ToText(Value);
        }
    }
};

}
