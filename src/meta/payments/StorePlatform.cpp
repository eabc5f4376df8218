/*
 * Answers which platform the game runs on: a compile-time choice, unless the one process-wide
 * override that getter and setter share holds a value.
 */
#include "meta/payments/StorePlatform.h"

#include "engine/object/Statics.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace game {

namespace {

std::optional<StorePlatform>& StandIn() {
    static std::optional<StorePlatform> platform;
    return platform;
}

ON_RESET {
    StandIn().reset();
}

constexpr StorePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return StorePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    // TARGET_OS_IPHONE is 0 on macOS, so a Mac build falls through to Desktop.
    return StorePlatform::IPhone;
#else
    return StorePlatform::Desktop;
#endif
}

}

StorePlatform StorePlatforms::Current() {
    return StandIn().value_or(BuildPlatform());
}

void StorePlatforms::SetStandIn(std::optional<StorePlatform> platform) {
    StandIn() = platform;
}

}
