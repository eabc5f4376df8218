#pragma once

#include "engine/reflect/Reflection.h"

namespace game::PropertiesExtensions {

/// Adds to the described field of that name, in an object or a plain record. Returns false, and changes nothing,
/// unless there is such a field of exactly the value's type.
template <class Record, class Number>
    requires std::is_arithmetic_v<Number>
bool AddValue(Record& container, std::string_view propertyName, Number value) {
    FieldValue field;
    if constexpr (std::is_base_of_v<Object, Record>) {
        field = FindField(container, propertyName);
    } else {
        field = FindField(&container, TypeOf<Record>(), propertyName);
    }
    Number* number = field.As<Number>();
    if (number) {
        *number += value;
    }
    return number != nullptr;
}

}
