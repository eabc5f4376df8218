/*
 * Scrolls a row of pieces to the left without end by moving each one and sending those that pass
 * the left limit to the back of the row. The limits are measured at creation, so DoUpdate relies
 * on the even spacing found then.
 */
#include "meta/modes/traveling/TravelingBackUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(TravelingBackUI, Component) {
    FIELD(Backs);
    FIELD(Speed).Optional();
}

namespace {

float PieceX(const Handle<SceneObject>& piece) {
    return piece->UseRectTransform().AnchoredPosition().X;
}

}

/// A piece that leaves on the left comes back one strip's length to the right.
void TravelingBackUI::WhenCreated() {
    if (Backs.size() < 2) {
        return;
    }
    // Pieces at 0, 100 and 200 give limits of -100 and 200, a span of 300, or three steps.
    MinPosition = 2.0f * PieceX(Backs[0]) - PieceX(Backs[1]);
    MaxPosition = PieceX(Backs.back());
}

void TravelingBackUI::DoUpdate(float deltaTime) {
    if (!IsTraveling || Backs.size() < 2) {
        return;
    }
    for (const Handle<SceneObject>& piece : Backs) {
        RectTransform& rect = piece->UseRectTransform();
        Vector2 position = rect.AnchoredPosition();
        position.X -= Speed * deltaTime;
        if (position.X < MinPosition) {
            // Adding the span instead of setting MaxPosition keeps the overshoot: with limits of
            // -100 and 200, -103 becomes 197 and the gaps stay even.
            position.X += MaxPosition - MinPosition;
        }
        rect.SetAnchoredPosition(position);
    }
}

}
