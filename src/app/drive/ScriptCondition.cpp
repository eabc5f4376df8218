/*
 * Parses a script's condition into a closure that returns an empty text when the condition holds
 * and otherwise says what stands in its way. The words decide between three forms: a named value
 * compared with something, a node that must or must not be visible, and a node's property compared
 * with something. Parsing happens once, but values and nodes are looked up anew on each call, so a
 * condition can be checked frame after frame.
 */
#include "app/drive/ScriptCondition.h"

#include "app/drive/NodeProperty.h"
#include "app/drive/NodeQuery.h"
#include "engine/format/Text.h"
#include "engine/script/ScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

constexpr double NumberTolerance = 0.001;

// A quoted "=" or "has" is plain text, so a script can still use these words as values.
bool IsOperator(const ScriptWord& word) {
    static const std::set<std::string> operators = {"=", "!=", "<", "<=", ">", ">=", "has"};
    return !word.Quoted && operators.contains(word.Text);
}

std::string Plain(const Json& value) {
    return value.IsText() ? value.AsText() : value.Dump();
}

/// Also of a text that is a number, as on a label.
std::optional<double> NumberOf(const Json& value) {
    return value.IsNumber() ? value.AsReal() : engine::Text::ParseDouble(Plain(value));
}

// Against a number, a label's text "5" equals 5, and 4.9995 does too, being within the tolerance.
// Otherwise the values match directly or by their plain text.
bool AreEqual(const Json& actual, const Json& expected) {
    if (expected.IsNumber() && NumberOf(actual)) {
        return std::abs(*NumberOf(actual) - expected.AsReal()) <= NumberTolerance;
    }
    return actual == expected || Plain(actual) == Plain(expected);
}

/// An operator and the value on its right.
class Comparison {
public:
    explicit Comparison(ScriptArguments& arguments) {
        if (!IsOperator(arguments.Peek())) {
            throw ScriptUsageError("one of = != < <= > >= has must follow");
        }
        _operator = arguments.TakeText();
        _expected = NodeProperty::ValueOf(arguments.TakeWord());
    }

    std::string ObstacleFor(const std::string& subject, const Json& actual) const {
        return Holds(actual) ? "" : subject + " is " + actual.Dump();
    }

private:
    bool Holds(const Json& actual) const {
        if (_operator == "=" || _operator == "!=") {
            // Equality is compared with whether it was asked for, so "!=" holds exactly when
            // AreEqual is false.
            return AreEqual(actual, _expected) == (_operator == "=");
        }
        if (_operator == "has") {
            return Contains(actual);
        }
        const std::optional<double> number = NumberOf(actual);
        if (!number) {
            // An ordering never holds for something that is not a number.
            return false;
        }
        // Near-equal numbers are settled before the strict comparison: 5.0005 passes "<= 5" and
        // ">= 5", but not "> 5".
        if (AreEqual(actual, _expected)) {
            return _operator.ends_with('=');
        }
        return _operator.starts_with('<') ? *number < _expected.AsReal() : *number > _expected.AsReal();
    }

    // Looks for a whole item in an array, but for a part of the text in anything else: "Gold x5"
    // has "Gold", while an array needs an item equal to it.
    bool Contains(const Json& actual) const {
        if (actual.IsArray()) {
            return std::ranges::any_of(actual.Items(), [&](const Json& item) { return AreEqual(item, _expected); });
        }
        return Plain(actual).find(Plain(_expected)) != std::string::npos;
    }

    std::string _operator;
    Json _expected;
};

Playthrough::Obstacle Visible(const NodeQuery& query) {
    // The query is captured by copy, because the closure outlives the parser's local one.
    return [query]() -> std::string {
        if (!query.FindVisible().empty()) {
            return {};
        }
        const Handle<SceneObject> hidden = query.FindBest();
        return hidden ? hidden->Path() + " is not visible" : "there is no " + query.ToString();
    };
}

Playthrough::Obstacle NotVisible(const NodeQuery& query) {
    return [query] {
        const NodeQuery::Nodes visible = query.FindVisible();
        return visible.empty() ? "" : visible.front()->Path() + " is visible";
    };
}

Playthrough::Obstacle PropertyHolds(const NodeQuery& query, const std::string& property, const Comparison& comparison) {
    return [=] {
        // Counting needs no node, so "count = 0" can hold where other properties report a missing
        // node. Inactive nodes are left out, as Find skips them by default.
        if (property == "count") {
            return comparison.ObstacleFor("the count of " + query.ToString(), query.Find().size());
        }
        const Handle<SceneObject> node = query.FindBest();
        if (!node) {
            return "there is no " + query.ToString();
        }
        return comparison.ObstacleFor(property + " of " + node->Path(), NodeProperty::Read(*node, property));
    };
}

}

Playthrough::Obstacle ParseScriptCondition(ScriptArguments& arguments) {
    if (arguments.Accept("no")) {
        return NotVisible(NodeQuery(arguments));
    }
    // An operator as the second word means that the first names a script value. In "Slot text = 5"
    // the second word is "text", so Slot is read as a node, and the same look ahead then finds
    // "text" to be its property.
    if (IsOperator(arguments.Peek(1))) {
        const std::string name = arguments.TakeText();
        const Comparison comparison(arguments);
        return [=] { return comparison.ObstacleFor(name, ScriptCommands::ReadValue(name)); };
    }
    const NodeQuery query(arguments);
    if (!IsOperator(arguments.Peek(1))) {
        return Visible(query);
    }
    const std::string property = arguments.TakeText();
    return PropertyHolds(query, property, Comparison(arguments));
}

}
