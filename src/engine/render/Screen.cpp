/*
 * Fits the game's picture into the window and converts between the two. The window size and the
 * fitted size change together in SetWindowSize; the other functions derive their answers from
 * these and the safe insets.
 */
#include "engine/render/Screen.h"

#include "engine/object/Statics.h"
#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine::Screen {

namespace {

/// The size of the window outlasts a restart of the game, as the window does.
Vector2Int window{540, 960};
Vector2Int size = window;
Vector2 lowInsets;
Vector2 highInsets;

}

ON_RESET {
    SetSafeInsets(0.0f, 0.0f, 0.0f, 0.0f);
}

void SetWindowSize(int width, int height) {
    window = {std::max(width, 1), std::max(height, 1)};
    // A 1920 x 1080 window gives 810 x 1080, with bars of 555 on either side; 500 x 2000 gives 500
    // x 1166. The lower bound matters for a window one pixel high, where 3 / 4 rounds down to 0.
    const Vector2Int fitted{std::clamp(window.Y * 3 / 4, 1, window.X), std::min(window.X * 21 / 9, window.Y)};
    if (fitted != size) {
        size = fitted;
        Atlas::Clear();
    }
}

int Width() {
    return size.X;
}

int Height() {
    return size.Y;
}

Vector2 Size() {
    return size.ToFloat();
}

bool Contains(Vector2 screenPoint) {
    return screenPoint.X >= 0.0f && screenPoint.X < static_cast<float>(size.X) && screenPoint.Y >= 0.0f &&
           screenPoint.Y < static_cast<float>(size.Y);
}

float Aspect() {
    return Size().X / Size().Y;
}

Vector2Int OriginInWindow() {
    return {(window.X - size.X) / 2, (window.Y - size.Y) / 2};
}

Vector2 WindowToScreen(Vector2 windowPoint) {
    // Flips Y before taking off the origin, which is counted from the bottom.
    return Vector2{windowPoint.X, static_cast<float>(window.Y) - windowPoint.Y} - OriginInWindow().ToFloat();
}

Rect SafeArea() {
    return Rect::FromMinMax(lowInsets, Size() - highInsets);
}

void SetSafeInsets(float left, float bottom, float right, float top) {
    lowInsets = {left, bottom};
    highInsets = {right, top};
}

}
