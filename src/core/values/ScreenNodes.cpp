/*
 * Gives the screen's size, or a share of it, as value nodes; each Get asks Screen again, so a
 * changed size shows at the next call.
 */
#include "core/values/ScreenNodes.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

Vector3 Resolution() {
    // The z of 0 makes the z of Vector3ScreenResolutionPart 0 as well.
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0.0f};
}

}

DESCRIBE(FloatScreenWidth, IFloatValue) {}

float FloatScreenWidth::Get() {
    return static_cast<float>(Screen::Width());
}

DESCRIBE(FloatScreenHeight, IFloatValue) {}

float FloatScreenHeight::Get() {
    return static_cast<float>(Screen::Height());
}

DESCRIBE(FloatScreenWidthPart, IFloatValue) {
    FIELD(Part);
}

float FloatScreenWidthPart::Get() {
    // Part is a factor without clamping: on a screen 1920 wide, 0.5 gives 960 and 1.5 gives 2880.
    return Evaluate(Part) * static_cast<float>(Screen::Width());
}

std::vector<Ref<IValue>> FloatScreenWidthPart::Inputs() {
    return {Part};
}

DESCRIBE(FloatScreenHeightPart, IFloatValue) {
    FIELD(Part);
}

float FloatScreenHeightPart::Get() {
    return Evaluate(Part) * static_cast<float>(Screen::Height());
}

std::vector<Ref<IValue>> FloatScreenHeightPart::Inputs() {
    return {Part};
}

DESCRIBE(Vector3ScreenResolution, IVector3Value) {}

Vector3 Vector3ScreenResolution::Get() {
    return Resolution();
}

DESCRIBE(Vector3ScreenResolutionPart, IVector3Value) {
    FIELD(Part);
}

Vector3 Vector3ScreenResolutionPart::Get() {
    // Multiplies axis by axis: a Part of (0.5, 0.25, 1) at 1920 x 1080 gives (960, 270, 0).
    return Evaluate(Part) * Resolution();
}

std::vector<Ref<IValue>> Vector3ScreenResolutionPart::Inputs() {
    return {Part};
}

}
