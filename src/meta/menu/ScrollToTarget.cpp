/*
 * Scrolls a list by tweening its content to a height worked out from the target's place. ScrollTo
 * measures through Destination, then builds one sequence that clamps the list, moves it, rebuilds
 * the layout and makes it elastic again. ScrollToItemSequence keeps that sequence so that a later
 * call or a disable can kill it.
 */
#include "meta/menu/ScrollToTarget.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace game {

namespace {

// Seconds between the last layout rebuild and the return to elastic movement.
constexpr float SettleTime = 0.01f;

}

DESCRIBE(ScrollToTarget, Component) {
    FIELD(ScrollRect);
    FIELD(ScrollToItemSpeed);
}

/// The list is held in place while it moves, and springs again once it is there.
void ScrollToTarget::ScrollTo(Handle<RectTransform> targetRect) {
    if (!targetRect) {
        return;
    }
    if (ScrollToItemSequence && Tweens::IsActive(ScrollToItemSequence)) {
        ScrollToItemSequence->Kill();
    }
    // Destination reads positions and sizes, which would be out of date if items had just been
    // added or resized.
    Layout::RebuildAll();
    const float destination = Destination(*targetRect);
    const Handle<ScrollView> scroll = ScrollRect;
    const Ref<Sequence> sequence = Tweens::MakeSequence();
    sequence->AppendCallback([scroll] { scroll->Movement = ScrollMovement::Clamped; });
    sequence->Append(Tweens::AnchoredMoveY(scroll->Content, destination, ScrollToItemSpeed));
    sequence->AppendCallback([] { Layout::RebuildAll(); });
    sequence->AppendInterval(SettleTime);
    sequence->AppendCallback([scroll] {
        scroll->StopMovement();
        scroll->Movement = ScrollMovement::Elastic;
    });
    sequence->SetUpdate(TweenUpdate::Normal, true);
    ScrollToItemSequence = sequence;
}

/// Brings the target's top to the top of the view, as far as the content reaches.
float ScrollToTarget::Destination(const RectTransform& target) const {
    const RectTransform& content = *ScrollRect->Content;
    const float contentY = ScrollRectTransform->InverseTransformPoint(content.Position()).Y;
    const float targetTop = CanvasSpace::BoundsIn(target, *ScrollRectTransform).YMax();
    const float viewHeight = ScrollRectTransform->Size().Y;
    const float contentHeight = content.SizeDelta().Y;
    // Both heights are in the view's own space. Content at 200 and a target top at -300 give 500;
    // if the content is 1200 high and the view 800, the result is held to 400.
    const float destination = contentY - targetTop;
    if (destination < 0.0f) {
        return 0.0f;
    }
    return std::min(destination, contentHeight - viewHeight);
}

void ScrollToTarget::WhenCreated() {
    ScrollRectTransform = &ScrollRect->GetRectTransform();
}

void ScrollToTarget::WhenDisabled() {
    if (ScrollToItemSequence && Tweens::IsActive(ScrollToItemSequence)) {
        ScrollToItemSequence->Kill();
    }
}

}
