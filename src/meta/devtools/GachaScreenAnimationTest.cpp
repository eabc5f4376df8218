/*
 * Plays a chest-opening sequence driven by pointer presses. Each press, up to Punches of them,
 * strikes the chest, lights the next star and switches the background to the next colours after a
 * delay. The last one opens the chest instead, hides the stars one after another and, two seconds
 * later, allows Close. Delayed steps hold handles and test them, since their targets may be
 * destroyed in the meantime.
 */
#include "meta/devtools/GachaScreenAnimationTest.h"

#include "engine/animation/Animator.h"
#include "engine/input/Pointer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(GachaScreenAnimationTest::BackgroundColorSwatch) {
    FIELD(color1);
    FIELD(color2);
    FIELD(color3);
    FIELD(color4);
}

DESCRIBE(GachaScreenAnimationTest, Component) {
    FIELD(back).Optional();
    FIELD(shape1).Optional();
    FIELD(shape2).Optional();
    FIELD(shape3).Optional();
    FIELD(shape4).Optional();
    FIELD(colorSwatches);
    FIELD(transition).Optional();
    FIELD(transitionIndex);
    FIELD(switchColorBackDelay);
    FIELD(shakingContainer).Optional();
    FIELD(chest).Optional();
    FIELD(punch).Optional();
    FIELD(punchCount);
    FIELD(starSlots).Optional();
    FIELD(currentStarIndex);
    FIELD(starHideDelay);
    FIELD(CanClose);
    METHOD(Close);
}

// A missing object gives an empty handle, which Trigger and HideStars skip, so optional links may
// stay unset.
static Handle<engine::Animator> AnimatorOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : Handle<engine::Animator>();
}

static void Trigger(const Handle<engine::Animator>& animator, const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

static void SetRgb(const Handle<engine::Image>& image, engine::Color color) {
    if (!image) {
        return;
    }
    // Keeps the image's own alpha, so a swatch changes the hue of a shape but not its
    // transparency.
    color.A = image->GetColor().A;
    image->SetColor(color);
}

void GachaScreenAnimationTest::WhenStarted() {
    _shakingAnimator = AnimatorOf(shakingContainer);
    _chestAnimator = AnimatorOf(chest);
    _punchAnimator = AnimatorOf(punch);
    for (int index = 0; index < Punches; ++index) {
        starSlotsAnimator[index] = AnimatorOf(starSlots[index]);
    }
}

void GachaScreenAnimationTest::EachFrame() {
    // Once the count reaches Punches, further presses are ignored and the chest cannot open twice.
    if (!engine::Pointer::WasPressed() || punchCount >= Punches) {
        return;
    }
    Punch();
    LightStar();
    SwitchBackgroundColor();
}

void GachaScreenAnimationTest::Punch() {
    // Counted before the comparison, so the press that brings the count to Punches is the one that
    // opens the chest.
    ++punchCount;
    Trigger(_punchAnimator, "Punch");
    if (punchCount < Punches) {
        Trigger(_chestAnimator, "Punch");
        Trigger(_shakingAnimator, "Punch");
        return;
    }
    Trigger(_chestAnimator, "Open");
    Trigger(_shakingAnimator, "Open");
    HideStars();
    const Handle<GachaScreenAnimationTest> self(this);
    engine::Tweens::DelayedCall(2.0f, [self] {
        if (self) {
            self->CanClose = true;
        }
    });
}

void GachaScreenAnimationTest::LightStar() {
    // The star index is a described field with its own starting value, so it needs a bound apart
    // from punchCount.
    if (currentStarIndex >= Punches) {
        return;
    }
    if (starSlots[currentStarIndex]) {
        starSlots[currentStarIndex]->SetActive(true);
    }
    ++currentStarIndex;
}

void GachaScreenAnimationTest::SwitchBackgroundColor() {
    if (transitionIndex >= Punches) {
        return;
    }
    if (transition[transitionIndex]) {
        transition[transitionIndex]->SetActive(true);
    }
    // Copied, because transitionIndex has already moved on when the delayed call runs. The swatch
    // list needs an entry for each index below Punches.
    const BackgroundColorSwatch swatch = colorSwatches[transitionIndex];
    const Handle<GachaScreenAnimationTest> self(this);
    engine::Tweens::DelayedCall(switchColorBackDelay, [self, swatch] {
        if (self) {
            self->ApplySwatch(swatch);
        }
    });
    ++transitionIndex;
}

void GachaScreenAnimationTest::ApplySwatch(const BackgroundColorSwatch& swatch) {
    if (back) {
        back->SetColor(swatch.color1);
    }
    SetRgb(shape1, swatch.color2);
    SetRgb(shape2, swatch.color3);
    // Four colours serve five images, so shape2 and shape3 share color3.
    SetRgb(shape3, swatch.color3);
    SetRgb(shape4, swatch.color4);
}

void GachaScreenAnimationTest::HideStars() {
    for (int index = 0; index < Punches; ++index) {
        const Handle<SceneObject> star = starSlots[index];
        const Handle<engine::Animator> animator = starSlotsAnimator[index];
        // Each star waits one step longer than the one before: with a starHideDelay of 0.1, index
        // 0 has no delay and index 3 waits 0.3 seconds. The call captures the star and its
        // animator, not this component.
        engine::Tweens::DelayedCall(static_cast<float>(index) * starHideDelay, [star, animator] {
            if (star) {
                // Also switches on a star that was not lit, before its hide animation plays.
                star->SetActive(true);
            }
            if (animator) {
                animator->Play("Hide");
            }
        });
    }
}

void GachaScreenAnimationTest::Close() {
    // Requests to close are ignored until CanClose is set, which Punch arranges two seconds after
    // the chest opens.
    if (CanClose) {
        Destroy(GetSceneObject());
    }
}

}
