/*
 * Implements the scalar helpers for easing, wrapping, angles and conversion to whole numbers. The
 * angle functions reduce to DeltaAngle, which rests on Repeat, and then reuse the plain versions.
 * The conversions round first and go through Saturate last, so none of them casts a value out of
 * range.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace engine::Math {

namespace {

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits the type; >=
    // catches that value before the cast.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

}

bool Approximately(float a, float b) {
    // The tiny floor lets 0 equal 0 under the strict comparison. Near zero the test stays
    // relative: 0 and 1e-10 are not equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

// Lands exactly on target once within maxDelta. A negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // Floor makes negatives wrap upward: -30 in 360 gives -30 + 360 = 330. Rounding can still
    // yield length itself, and Clamp stops anything beyond.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For value 4 and length 3, Repeat gives 4 of 6, and 3 - |4 - 3| = 2 on the way back.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float current, float target) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20. A half turn stays +180.
    const float turn = Repeat(target - current, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    // Short of the target the result continues from current without wrapping: 350 towards 10 by at
    // most 15 gives 365.
    return std::abs(turn) < maxDelta ? target : MoveTowards(current, current + turn, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    const float reach = maxSpeed * smoothTime;
    // Capping the lag limits the speed: a distant target is treated as one only reach away, at
    // current - lag.
    const float lag = Clamp(current - target, -reach, reach);
    const float drift = (velocity + frequency * lag) * deltaTime;
    // The closed-form solution of a critically damped spring, so the step stays stable for a large
    // deltaTime.
    const float next = current - lag + (lag + drift) * decay;
    // Positive only when next lies beyond target as seen from current; the motion then ends there
    // with no velocity left.
    if ((target - current) * (next - target) > 0.0f) {
        velocity = 0.0f;
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

float RoundToEven(float value) {
    // Follows the current floating-point rounding mode; halves go to even in the default one, so
    // 2.5 gives 2.
    return std::nearbyint(value);
}

double RoundToEven(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return ToInt(RoundToEven(value));
}

int FloorToInt(double value) {
    // Floor comes first because ToInt truncates toward zero: -0.5 must give -1, not 0.
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}
