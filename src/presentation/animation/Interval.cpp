/*
 * Puts a stretch of empty time into a sequence and reports its length.
 */
#include "presentation/animation/Interval.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

DESCRIBE(Interval, Clip) {}

float Interval::AddToSequence(const Ref<Sequence>& sequence, EndlessTweens&, float) {
    if (AddMode > ClipAddMode::Join) {
        ThrowOutOfRange("AddMode");
    }
    // The length is evaluated and returned even without a sequence; only the step that adds it is
    // skipped then.
    const float seconds = Evaluate(Duration);
    if (sequence && AddMode == ClipAddMode::Prepend) {
        sequence->PrependInterval(seconds);
    } else if (sequence) {
        sequence->AppendInterval(seconds);
    }
    return seconds;
}

}
