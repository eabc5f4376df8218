#pragma once

namespace engine {

/// The shape of a tween's progress over time. The numbers are stored in data.
enum class Ease {
    Unset,  ///< Stands for the default ease, OutQuad.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// An ease with its two tuning numbers.
struct Easing {
    /// Makes a back ease overshoot by a tenth.
    static constexpr float DefaultAmplitude = 1.70158f;

    Ease Kind = Ease::OutQuad;
    /// Back: the overshoot. Elastic: the height of the swings. Flash: the number of one-way trips, rounded up.
    float Amplitude = DefaultAmplitude;
    /// Elastic: seconds a swing, 0 to fit the duration. Flash: above 0 the flashes weaken, below 0 they grow.
    float Period = 0.0f;

    /// The eased share of the way at progress 0..1 of a run of that many seconds. May leave 0..1.
    float Evaluate(float progress, float duration = 1.0f) const;
};

bool IsElastic(Ease ease);

/// The value between from and to at progress 0..1.
float EasedValue(float from, float to, float progress, Ease ease);

}
