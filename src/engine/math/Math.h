#pragma once

#include <cstdint>
#include <limits>

/// Scalar helpers in 32-bit arithmetic. Angles are in degrees unless a name says otherwise.
namespace engine::Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp, legal when min > max: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// t is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between from and to, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length, negative values included.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float current, float target);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// A critically damped approach that never overshoots. The caller keeps velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Truncates toward zero. Values out of range saturate and NaN gives 0, where a cast would be undefined.
int ToInt(double value);
std::int64_t ToInt64(double value);
/// The nearest whole number; halves go to the even neighbour.
float RoundToEven(float value);
double RoundToEven(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Smooth gradient noise in about 0..1, with one feature per unit.
float PerlinNoise(float x, float y);

}
