/*
 * Turns the corners of the safe area into anchors by dividing by the screen's size; later screen
 * changes are not followed.
 */
#include "presentation/widgets/layout/SafeAreaFitter.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"

namespace game {

DESCRIBE(SafeAreaFitter, Component) {}

void SafeAreaFitter::WhenCreated() {
    const Rect safe = Screen::SafeArea();
    GetRectTransform().SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

}
