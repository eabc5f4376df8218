/*
 * Maps linear progress to eased progress without keeping any state. Evaluate clamps the progress,
 * answers the plain kinds itself, and sends flashes to EvaluateFlash and the rest to
 * EvaluateFamily. That one derives family and direction from the enum's number, then builds the
 * Out and InOut forms by mirroring the single curve that EaseIn gives for the family.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// From InSine to InOutBounce the eases come in threes, a family each, in the order of Direction.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

// Four parabolas of equal curvature that meet at 1. The second is lowest at t = 1.5 / 2.75, where
// it is 0.75, and is back at 1 at both of its ends.
float BounceOut(float t) {
    constexpr float Gravity = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float apexTime, float apexValue) {
        const float fromApex = t - apexTime / Span;
        return Gravity * fromApex * fromApex + apexValue;
    };
    if (t < 1.0f / Span) {
        return arc(0.0f, 0.0f);
    }
    if (t < 2.0f / Span) {
        return arc(1.5f, 0.75f);
    }
    if (t < 2.5f / Span) {
        return arc(2.25f, 0.9375f);
    }
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // Below 1 the arcsine would have no value.
    const float height = std::max(amplitude, 1.0f);
    // This phase makes the swing end exactly on 1: at t = 1 the sine is -1 / height, which the
    // factor -height turns into 1.
    const float phase = std::asin(1.0f / height);
    const float fromEnd = t - 1.0f;
    return -height * std::exp2(10.0f * fromEnd) * std::sin(fromEnd * 2.0f * Pi / period - phase);
}

/// The accelerating form of a family; the other two are made by mirroring it.
float EaseIn(Family family, float t, float amplitude, float period) {
    // The ends must be exact, and some curves miss them: Expo would start at 2^-10, about 0.001.
    if (t <= 0.0f || t >= 1.0f) {
        return std::clamp(t, 0.0f, 1.0f);
    }
    switch (family) {
    case Family::Sine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10.0f * (t - 1.0f));
    case Family::Circ:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Family::Elastic:
        return ElasticIn(t, amplitude, period);
    case Family::Back:
        return t * t * ((amplitude + 1.0f) * t - amplitude);
    case Family::Bounce:
        return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

float EvaluateFamily(const Easing& easing, float t, float duration) {
    // OutCubic is 7 places after InSine: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out. Reordering any
    // of the three enums breaks this.
    const int index = static_cast<int>(easing.Kind) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto direction = static_cast<Direction>(index % 3);
    const bool twoHalves = direction == Direction::InOut;
    const float fittedPeriod = twoHalves ? 0.45f : 0.3f;
    // The period is in seconds but t is a share of the run: 0.5 seconds in a run of 2 becomes
    // 0.25.
    const float period = easing.Period != 0.0f && duration > 0.0f ? easing.Period / duration : fittedPeriod;
    // Each half of an InOut is drawn at half height, which would halve the overshoot; the factor
    // brings the default back to about a tenth.
    const float amplitude = easing.Amplitude * (twoHalves && family == Family::Back ? 1.525f : 1.0f);
    if (direction == Direction::In) {
        return EaseIn(family, t, amplitude, period);
    }
    if (direction == Direction::Out) {
        return 1.0f - EaseIn(family, 1.0f - t, amplitude, period);
    }
    if (t < 0.5f) {
        return 0.5f * EaseIn(family, 2.0f * t, amplitude, period);
    }
    // The second half is the first one turned round: for Quad at t = 0.75 the curve is read at
    // 0.5, giving 1 - 0.5 * 0.25 = 0.875.
    return 1.0f - 0.5f * EaseIn(family, 2.0f - 2.0f * t, amplitude, period);
}

/// Goes to the end value and back; an even number of trips ends on the start value.
float EvaluateFlash(const Easing& easing, float t, Ease tripEase) {
    const float trips = std::max(std::ceil(easing.Amplitude), 1.0f);
    // At t = 1 the floor equals the number of trips, so the cap keeps the end in the last trip,
    // with withinTrip at 1.
    const float trip = std::min(std::floor(t * trips), trips - 1.0f);
    const float withinTrip = t * trips - trip;
    const bool returning = std::fmod(trip, 2.0f) != 0.0f;
    const float height = Easing{tripEase}.Evaluate(returning ? 1.0f - withinTrip : withinTrip);
    // With four trips and a period of 1 the heights are 1, 0.75, 0.5 and 0.25; with -1 they run
    // the other way. A period of 0 leaves them all full.
    const float faded = easing.Period > 0.0f ? trip / trips : 1.0f - (trip + 1.0f) / trips;
    return height * (1.0f - std::min(std::abs(easing.Period), 1.0f) * faded);
}

}

DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
              InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
              OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

float Easing::Evaluate(float progress, float duration) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (Kind) {
    case Ease::Unset:
        return Easing{}.Evaluate(t);
    case Ease::Linear:
        return t;
    case Ease::Flash:
        return EvaluateFlash(*this, t, Ease::Linear);
    case Ease::InFlash:
        return EvaluateFlash(*this, t, Ease::InQuad);
    case Ease::OutFlash:
        return EvaluateFlash(*this, t, Ease::OutQuad);
    case Ease::InOutFlash:
        return EvaluateFlash(*this, t, Ease::InOutQuad);
    default:
        // The numbers are stored in data, so a value outside the enum can arrive here.
        if (Kind < Ease::InSine || Kind > Ease::InOutBounce) {
            Throw("Unknown ease");
        }
        return EvaluateFamily(*this, t, duration);
    }
}

bool IsElastic(Ease ease) {
    return ease >= Ease::InElastic && ease <= Ease::InOutElastic;
}

float EasedValue(float from, float to, float progress, Ease ease) {
    return from + (to - from) * Easing{ease}.Evaluate(progress);
}

}
