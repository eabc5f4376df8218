/*
 * Supplies the codecs for the basic C++ types, which read a value from JSON, write it back and
 * assign it. Overloads of Read and Write hold what differs between types; Make wraps the pair
 * chosen for a type in functions that take untyped pointers, and ForBuiltIn looks the result up by
 * type.
 */
#include "engine/reflect/Codec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

void Read(bool& value, const Json& json) {
    value = json.AsBool();
}

void Read(std::string& value, const Json& json) {
    // Null is accepted as an empty text.
    value = json.IsNull() ? "" : json.AsText();
}

void Read(Json& value, const Json& json) {
    value = json;
}

// Replaces the old flags. They are pushed one by one because std::vector<bool> packs its elements
// and has no bool to refer to.
void Read(std::vector<bool>& flags, const Json& json) {
    flags.clear();
    for (const Json& flag : json.Items()) {
        flags.push_back(flag.AsBool());
    }
}

template <std::integral T>
void Read(T& value, const Json& json) {
    const int64_t number = json.AsInteger();
    // A number that does not survive the trip to T and back is refused: 300 as uint8_t becomes 44,
    // which is not 300.
    if (static_cast<int64_t>(static_cast<T>(number)) != number) {
        Throw(std::to_string(number) + " is out of range");
    }
    value = static_cast<T>(number);
}

/// JSON has no numbers that are not finite; they travel as texts.
template <std::floating_point T>
void Read(T& value, const Json& json) {
    if (json == Json("Infinity")) {
        value = std::numeric_limits<T>::infinity();
    } else if (json == Json("-Infinity")) {
        value = -std::numeric_limits<T>::infinity();
    } else if (json == Json("NaN")) {
        value = std::numeric_limits<T>::quiet_NaN();
    } else {
        value = static_cast<T>(json.AsReal());
    }
}

template <class T>
Json Write(const T& value) {
    return value;
}

Json Write(const std::vector<bool>& flags) {
    return Json::MakeArray({flags.begin(), flags.end()});
}

Json Write(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

/// Through its shortest digits, so that 0.1f is written as 0.1.
Json Write(float value) {
    // Widening 0.1f directly would give 0.10000000149. Infinity and NaN also pass through the
    // digits, and the double overload then turns them into texts.
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, widened);
    return Write(widened);
}

// The pointers handed to these functions must point to a T, since the casts check nothing.
template <class T>
const Codec* Make() {
    return &Codec::For(
        typeid(T),
        Codec::Leaf{
            .Read = [](void* value, const Json& json) { Read(*static_cast<T*>(value), json); },
            .Write = [](const void* value) { return Write(*static_cast<const T*>(value)); },
            .Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        });
}

template <class... Types>
std::array<const Codec*, sizeof...(Types)> MakeEach() {
    return {Make<Types>()...};
}

}

const Codec* Codec::ForBuiltIn(const std::type_info& type) {
    // Built once, on the first call. char is a distinct type from int8_t and uint8_t, and long
    // long from int64_t where that is long, so both need their own entry.
    static const auto codecs = MakeEach<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
                                        long long, char, float, double, std::string, Json, std::vector<bool>>();
    const auto found = std::ranges::find_if(codecs, [&](const Codec* codec) { return codec->CppType() == type; });
    return found == codecs.end() ? nullptr : *found;
}

}
