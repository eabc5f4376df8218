/*
 * Builds a bounce animation over the label's vertices at the start, then applies it in each frame
 * with the current time.
 */
#include "presentation/animation/UITextAnimator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(UITextAnimator, Component) {}

void UITextAnimator::WhenStarted() {
    TextComponent = GetComponent<Label>();
    // The layout is brought up to date first, because the next line reads the vertices.
    Layout::RebuildAll();
    Animator = New<BounceAnimation>(*TextComponent, TextComponent->Vertices());
}

void UITextAnimator::EachFrame() {
    if (Animator && TextComponent) {
        Animator->Apply(Time::Now());
    }
}

}
