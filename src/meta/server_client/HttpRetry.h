#pragma once

#include <cstdint>

namespace game {

/// The failures that a retry policy resends on.
enum class RetryOn : std::int32_t {
    None = 0,
    ConnectionDrop = 1,
    Timeout = 2,
    ServerError = 4,  ///< A status of 500 or above.
};

constexpr RetryOn operator|(RetryOn left, RetryOn right) {
    return static_cast<RetryOn>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

constexpr bool HasFlag(RetryOn flags, RetryOn flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

/// A caller's retry policy for one request.
struct HttpRetry {
    std::int32_t Retries = 0;       ///< Resends allowed after the first attempt.
    float RetriesTimeLimit = 0.0f;  ///< Seconds from the first attempt; 0 or less is no limit.
    RetryOn On = RetryOn::None;
    float DelayStepSeconds = 1.0f;  ///< The n-th resend waits n times this.
};

/// Where a request stands among its attempts. Times are real seconds since start-up, -1 until set.
struct AttemptInfo {
    std::int32_t RetryNumber = 0;  ///< 0 for the first attempt.
    double AttemptStartTime = -1.0;
    double RequestStartTime = -1.0;
};

}
