#pragma once

#include "engine/math/Rect.h"

/// The part of the window that the game draws in: all of it from 9:21 to 3:4, centred between black bars beyond.
/// Screen points are pixels from its bottom left corner. It is 540 x 960 until a window says otherwise.
namespace engine::Screen {

/// In pixels. A change has every picture rasterised anew.
void SetWindowSize(int width, int height);
int Width();
int Height();
Vector2 Size();
/// Whether a screen point lies on the screen: from its bottom left corner up to, not including, its far edges.
bool Contains(Vector2 screenPoint);
/// Width divided by height.
float Aspect();
/// The screen's bottom left corner, in pixels from that of the window.
Vector2Int OriginInWindow();

/// Window points are pixels from the window's top left corner.
Vector2 WindowToScreen(Vector2 windowPoint);

/// What no notch or system bar covers.
Rect SafeArea();
/// The covered pixels at each edge.
void SetSafeInsets(float left, float bottom, float right, float top);

}
