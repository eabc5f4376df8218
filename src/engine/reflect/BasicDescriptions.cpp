/*
 * Describes the engine's math value types, and the kinds of log message, to the reflection system
 * by listing their fields. Most of the value types also register a shorthand, a function that
 * turns a compact JSON form into a fuller one. The plain ones name the values of a list through
 * NameValues, while colours, curves and rotations first build the real value and write it back out
 * with the Serializer.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"

namespace engine {
namespace {

/// Names the values of a list in turn; one number stands for all of them.
Json NameValues(const Json& values, std::initializer_list<std::string_view> names) {
    // A list may be shorter than the names but needs two values: [1, 2] for X, Y, Z sets X and Y
    // and leaves Z out of the record. Any other form gives an empty result.
    if (!values.IsNumber() && !(values.IsArray() && values.Size() >= 2 && values.Size() <= names.size())) {
        return {};
    }
    Json record = Json::MakeObject();
    for (size_t index = 0; index < (values.IsNumber() ? names.size() : values.Size()); ++index) {
        record.Set(names.begin()[index], values.IsNumber() ? values : values.At(index));
    }
    return record;
}

Json ExpandColor(const Json& value) {
    if (!value.IsText()) {
        return NameValues(value, {"R", "G", "B", "A"});
    }
    const std::optional<Color> color = Color::Parse(value.AsText());
    if (!color) {
        Throw("\"" + value.AsText() + "\" is not a colour");
    }
    return Serializer::Write(*color);
}

float SlopeBetween(const Json& from, const Json& to) {
    const float duration = to.At(0).AsFloat() - from.At(0).AsFloat();
    // From [0, 1] to [2, 5] the slope is 4 / 2 = 2. Keys at the same time or out of order get 0,
    // which avoids a division by zero.
    return duration > 0.0f ? (to.At(1).AsFloat() - from.At(1).AsFloat()) / duration : 0.0f;
}

/// Keys without tangents are joined by straight lines.
Json ExpandCurve(const Json& value) {
    if (value.IsNumber()) {
        return Serializer::Write(Curve::Constant(0.0f, 1.0f, value.AsFloat()));
    }
    if (!value.IsArray()) {
        return {};
    }
    Curve curve;
    for (size_t index = 0; index < value.Size(); ++index) {
        const Json& given = value.At(index);
        Curve::Key key;
        // The slopes go in before the key is read, so that tangents given in the data replace
        // them. For [0, 0], [1, 2], [3, 2] the middle key arrives with slope 2 and leaves with 0;
        // the outer sides of the first and last keys are flat.
        key.InTangent = index > 0 ? SlopeBetween(value.At(index - 1), given) : 0.0f;
        key.OutTangent = index + 1 < value.Size() ? SlopeBetween(given, value.At(index + 1)) : 0.0f;
        Serializer::Read(key, given);
        curve.Keys.push_back(key);
    }
    return Serializer::Write(curve);
}

// A lone number turns about Z, in degrees: 90 becomes (0, 0, 90). Anything else is read as a
// Vector3 of Euler angles.
Json ExpandRotation(const Json& value) {
    Vector3 degrees;
    if (value.IsNumber()) {
        degrees.Z = value.AsFloat();
    } else {
        Serializer::Read(degrees, value);
    }
    return Serializer::Write(Quaternion::FromEuler(degrees));
}

}

DESCRIBE(Vector2) {
    FIELD(X);
    FIELD(Y);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y"}); });
}

DESCRIBE(Vector2Int) {
    FIELD(X);
    FIELD(Y);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y"}); });
}

DESCRIBE(Vector3) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y", "Z"}); });
}

DESCRIBE(Vector3Int) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y", "Z"}); });
}

DESCRIBE(Vector4) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
    FIELD(W);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y", "Z", "W"}); });
}

DESCRIBE(Quaternion) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
    FIELD(W);
    // Unlike the vectors, a list here holds angles in degrees and not the components named above.
    type.Shorthand(ExpandRotation);
}

DESCRIBE(Color) {
    FIELD(R);
    FIELD(G);
    FIELD(B);
    FIELD(A);
    type.Shorthand(ExpandColor);
}

DESCRIBE(Rect) {
    FIELD(X);
    FIELD(Y);
    FIELD(Width);
    FIELD(Height);
    type.Shorthand([](const Json& value) { return NameValues(value, {"X", "Y", "Width", "Height"}); });
}

DESCRIBE(Bounds) {
    FIELD(Center);
    FIELD(Size);
}

DESCRIBE(Curve::Key) {
    FIELD(Time);
    FIELD(Value);
    FIELD(InTangent);
    FIELD(OutTangent);
    type.Shorthand([](const Json& value) { return NameValues(value, {"Time", "Value", "InTangent", "OutTangent"}); });
}

DESCRIBE(Curve) {
    FIELD(Keys);
    type.Shorthand(ExpandCurve);
}

DESCRIBE_ENUM(LogKind, Error, Assert, Warning, Log, Exception);

}
