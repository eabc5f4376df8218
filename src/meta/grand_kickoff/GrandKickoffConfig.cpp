/*
 * Describes the event series and each event's settings, turns the per-day counts into list
 * positions, and rejects content that the running event could not work with. The content checks
 * are what let other code use the first milestone, the pool and each event's gate without testing
 * for them.
 */
#include "meta/grand_kickoff/GrandKickoffConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/rewards/IReward.h"

#include <algorithm>

namespace game {

DESCRIBE(GrandKickoffSingleConfig::Milestone) {
    FIELD(RequiredPoints);
    FIELD(Rewards);
}

DESCRIBE(GrandKickoffSingleConfig, Asset) {
    FIELD(Feature);
    FIELD(Days);
    FIELD(StartHour);
    FIELD(ButtonIcon).Optional();
    FIELD(GenerateCount);
    FIELD(CountByDays);
    FIELD(Shuffle).Optional();
    FIELD(AchievementsPool);
    FIELD(Milestones);
    FIELD(AchievementRewards).Optional();
}

DESCRIBE(GrandKickoffConfig::EventSettings) {
    FIELD(Config);
    FIELD(Delay).Optional();
}

DESCRIBE(GrandKickoffConfig, Asset) {
    FIELD(PointsIcon).Optional();
    FIELD(Events);
}

int32_t GrandKickoffSingleConfig::GetCount(int32_t day) const {
    if (CountByDays.empty()) {
        return 0;
    }
    const int32_t last = static_cast<int32_t>(CountByDays.size()) - 1;
    // Sums the days from 0 through the given one, repeating the last entry for days beyond the
    // list. With {3, 2}, day -1 gives 0, day 0 gives 3, day 1 gives 5 and day 2 gives 7.
    int32_t count = 0;
    for (int32_t index = 0; index <= day; ++index) {
        count += CountByDays[static_cast<size_t>(std::min(index, last))];
    }
    return count;
}

void GrandKickoffSingleConfig::CheckContent() const {
    // This check has to come before the last one, which calls back() on the milestones.
    if (Milestones.empty()) {
        Throw("A Grand Kickoff event needs at least one milestone");
    }
    if (AchievementsPool.empty()) {
        Throw("A Grand Kickoff event needs achievements to draw from");
    }
    if (CountByDays.empty()) {
        Throw("A Grand Kickoff event needs at least one reward day");
    }
    if (Days < 1) {
        Throw("A Grand Kickoff event lasts at least one day");
    }
    if (StartHour < 0 || StartHour > 23) {
        Throw("The start hour of a Grand Kickoff event is 0 to 23");
    }
    const auto ascending = [](const Milestone& a, const Milestone& b) { return a.RequiredPoints < b.RequiredPoints; };
    // Collecting chests walks the milestones in order and stops at the first one out of reach, so
    // it depends on this sorting. Equal neighbours pass, and such chests open together.
    if (!std::ranges::is_sorted(Milestones, ascending) || Milestones.back().RequiredPoints < 1) {
        Throw("The milestones of a Grand Kickoff event ascend from above 0 points");
    }
}

const Ref<FeatureConfig>& GrandKickoffConfig::EventSettings::Feature() const {
    // Needs a non-null Config, which the series check below demands of every event.
    return Config->Feature;
}

void GrandKickoffConfig::CheckContent() const {
    for (const EventSettings& event : Events) {
        if (!event.Config || !event.Config->Feature) {
            Throw("Every Grand Kickoff event needs its configuration and its gate");
        }
    }
}

}
