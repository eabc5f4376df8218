/*
 * Reads number comparators from content and evaluates them. The descriptions name the fields and
 * register the shorthands, of which ExpandComparator turns a number or a text into the long form.
 * IsMet reduces a comparison to the sign given by DefaultComparer and lets the operator judge it;
 * the multiple form combines such results.
 */
#include "core/math/Comparator.h"

#include "core/math/DefaultComparer.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {
namespace {

/// Longer signs come before the signs that they begin with.
constexpr std::pair<std::string_view, const char*> Signs[] = {
    {">=", "GreaterOrEqual"}, {"<=", "LessOrEqual"}, {"==", "Equal"}, {">", "Greater"}, {"<", "Less"}, {"=", "Equal"},
};

// The keys must match the names in DescribeComparator, and the operator names those in
// DESCRIBE_ENUM.
Json LongForm(const char* compareOperator, const Json& value) {
    return Json::MakeObject({{"CompareOperator", compareOperator}, {"Value", value}});
}

Json ExpandComparator(const Json& value) {
    if (value.IsNumber()) {
        return LongForm("Equal", value);
    }
    if (!value.IsText()) {
        return {};
    }
    const std::string& text = value.AsText();
    for (const auto& [sign, name] : Signs) {
        if (text.starts_with(sign)) {
            // For ">= 20" the sign ">=" matches first and " 20" is left to parse; the leading
            // space is valid JSON. Were ">" tried first, "= 20" would be left.
            return LongForm(name, Json::Parse(text.substr(sign.size())));
        }
    }
    // The 0 only fills the field, as AlwaysTrue ignores the value. A text with neither a sign nor
    // "any" gives an empty Json.
    return text == "any" ? LongForm("AlwaysTrue", 0) : Json();
}

template <class Self>
void DescribeComparator(TypeInfo& type) {
    FIELD_AS("CompareOperator", compareOperator);
    FIELD_AS("Value", value);
    type.Shorthand(ExpandComparator);
}

template <class Self>
void DescribeMultipleComparator(TypeInfo& type) {
    FIELD(ComparatorLogic);
    FIELD(Comparators);
    type.Shorthand("Comparators");
}

}

DESCRIBE_ENUM(CompareOperator, Equal, Greater, Less, GreaterOrEqual, LessOrEqual, AlwaysTrue);
DESCRIBE_ENUM(ComparatorLogic, All, Any);

DESCRIBE(ComparatorInt) {
    DescribeComparator<Self>(type);
}

DESCRIBE(ComparatorLong) {
    DescribeComparator<Self>(type);
}

DESCRIBE(ComparatorFloat) {
    DescribeComparator<Self>(type);
}

DESCRIBE(MultipleComparatorInt) {
    DescribeMultipleComparator<Self>(type);
}

DESCRIBE(MultipleComparatorLong) {
    DescribeMultipleComparator<Self>(type);
}

DESCRIBE(MultipleComparatorFloat) {
    DescribeMultipleComparator<Self>(type);
}

template <class T>
bool Comparator<T>::IsMet(T other) const {
    // For other 25 and value 20 the order is 1, so Greater and GreaterOrEqual hold. A NaN in other
    // sorts below 20, so Less holds.
    const int order = DefaultComparer{}(other, value);
    switch (compareOperator) {
    case CompareOperator::Equal:
        return order == 0;
    case CompareOperator::Greater:
        return order > 0;
    case CompareOperator::Less:
        return order < 0;
    case CompareOperator::GreaterOrEqual:
        return order >= 0;
    case CompareOperator::LessOrEqual:
        return order <= 0;
    case CompareOperator::AlwaysTrue:
        return true;
    }
    Throw("Invalid compare operator " + EnumName(compareOperator));
}

template <class T>
bool MultipleComparator<T>::IsMet(T other) const {
    // Needed because all_of is true for an empty list.
    if (Comparators.empty()) {
        return false;
    }
    const auto isMet = [other](const Comparator<T>& comparator) { return comparator.IsMet(other); };
    switch (ComparatorLogic) {
    case Logic::All:
        return std::ranges::all_of(Comparators, isMet);
    case Logic::Any:
        return std::ranges::any_of(Comparators, isMet);
    }
    Throw("Not Implemented");
}

// The bodies of IsMet are visible only in this file, so each number type in use needs its
// instantiation here, or callers fail to link.
template struct Comparator<int>;
template struct Comparator<std::int64_t>;
template struct Comparator<float>;
template struct MultipleComparator<int>;
template struct MultipleComparator<std::int64_t>;
template struct MultipleComparator<float>;

}
