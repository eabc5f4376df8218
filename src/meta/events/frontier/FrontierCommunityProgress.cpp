/*
 * Derives the community total from the event's clock alone, without player scores.
 */
#include "meta/events/frontier/FrontierCommunityProgress.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(FrontierCommunityProgress) {}

DESCRIBE(FrontierTimeCommunityProgress, FrontierCommunityProgress) {
    FIELD(TargetPoints);
}

std::int64_t FrontierTimeCommunityProgress::GetPoints(const FrontierComponent& frontier) const {
    const double duration = static_cast<double>(frontier.EndTimestamp()) - frontier.StartTimestamp();
    // Keeps a launch of no length, or one that ends before it starts, out of the division.
    if (duration < 1.0) {
        return 0;
    }
    // With a target of 1000, a quarter of the launch gives 250.
    const double part = std::clamp(static_cast<double>(frontier.ElapsedTime()) / duration, 0.0, 1.0);
    return static_cast<std::int64_t>(part * static_cast<double>(TargetPoints));
}

}
