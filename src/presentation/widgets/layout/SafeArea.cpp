/*
 * Anchors a panel to the screen's safe area. WhenCreated fits it once and registers it with
 * SafeAreaController, which calls RefreshSafeArea again when the screen changes, until
 * WhenDestroyed takes it off the list.
 */
#include "presentation/widgets/layout/SafeArea.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "presentation/widgets/layout/SafeAreaController.h"

namespace game {

DESCRIBE_ENUM(SafeArea::IgnoreArea, None, Up, Down);

DESCRIBE(SafeArea, Component) {
    FIELD(Canvas).Optional();
    FIELD(SafeAreaTransform);
    FIELD(Ignore);
}

void SafeArea::RefreshSafeArea() {
    if (!SafeAreaTransform) {
        return;
    }
    const Rect safe = Screen::SafeArea();
    const Vector2 size = Canvas ? Canvas->PixelRect().Size() : Screen::Size();
    // Anchors are fractions of the size: a bottom inset of 100 in a height of 2000 gives 0.05. An
    // ignored side gets its present anchors back.
    const Vector2 min = Ignore == IgnoreArea::Down ? SafeAreaTransform->AnchorMin() : safe.Min() / size;
    const Vector2 max = Ignore == IgnoreArea::Up ? SafeAreaTransform->AnchorMax() : safe.Max() / size;
    SafeAreaTransform->SetAnchors(min, max);
}

void SafeArea::WhenCreated() {
    // Looked up before the first refresh, which would otherwise divide by the screen's size.
    if (!Canvas) {
        Canvas = GetComponentInParent<engine::Canvas>();
    }
    RefreshSafeArea();
    SafeAreaController::Register(this);
}

void SafeArea::WhenDestroyed() {
    SafeAreaController::Unregister(this);
}

}
