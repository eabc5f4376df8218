/*
 * Drives values from tweens. A timed channel turns the eased progress of its control tween into
 * local times and then calls Evaluate. A rest position channel stores a transform in Initialize
 * and writes it back on each tween update, so Initialize has to run before that tween does.
 */
#include "presentation/animation/Channels.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/TweenBase.h"

namespace game {

DESCRIBE(TimedChannel, IValue) {
    FIELD(Ease);
    FIELD(Amplitude);
    FIELD(Period);
    FIELD(Duration);
}

DESCRIBE(LinearFloatChannel, TimedChannel, IFloatValue) {}

DESCRIBE(RestPositionChannel, IValue) {
    FIELD(Transform);
    FIELD(Space);
}

Ref<Tween> TimedChannel::Start() {
    // Captures a Handle, as the channel owns the tween and a Ref would keep both alive for good.
    // With Duration 2, an eased 0.25 gives a LocalTime of 0.5.
    ControlTweener = Tweens::Number(0.0f, 1.0f, Duration, [channel = Handle(this)](float eased) {
        channel->LocalTime = channel->Duration * eased;
        channel->LocalNormalizedTime = eased;
        channel->Evaluate();
    });
    ApplyEase(*ControlTweener, Ease, Amplitude, Period);
    return ControlTweener->SetTarget(this);
}

Ref<Tween> RestPositionChannel::Start() {
    const auto hold = [channel = Handle(this)](float) { channel->Evaluate(); };
    // The tweened number is ignored; endless loops merely keep the updates coming.
    return Tweens::Number(0.0f, 1.0f, 1.0f, hold)->SetLoops(Tween::Endless)->SetTarget(this)->SetLink(Transform);
}

void RestPositionChannel::Initialize() {
    StoredTransform = {*Transform, Space};
}

void RestPositionChannel::Evaluate() {
    StoredTransform.ApplyTo(*Transform);
}

}
