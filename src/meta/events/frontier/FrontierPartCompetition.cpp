/*
 * Measures a community point total against a list of milestones and pays their rewards in strict
 * order. One number in the frontier's state, CompetitionCollectedCount, is both how many
 * milestones are taken and the index of the next. CanCollect guards Collect, while
 * DrainUncollected moves the same count forward in bulk without granting.
 */
#include "meta/events/frontier/FrontierPartCompetition.h"

#include "meta/events/frontier/FrontierCommunityProgress.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "platform/network/InternetReachability.h"

#include <algorithm>

namespace game {

bool FrontierPartCompetition::IsUnlocked() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config && _frontier.CompletedLevel() >= config->CompetitionUnlockLevel;
}

std::int64_t FrontierPartCompetition::Points() const {
    // This const method writes to the frontier's state, so an online call can change the stored
    // total. Online without a configured source, the total becomes 0.
    if (InternetReachability::HasInternet()) {
        const Ref<FrontierConfig>& config = _frontier.Config();
        const bool hasSource = config && config->CommunityProgress;
        _frontier.State().CommunityPoints = hasSource ? config->CommunityProgress->GetPoints(_frontier) : 0;
    }
    return _frontier.State().CommunityPoints;
}

std::int32_t FrontierPartCompetition::MilestoneCount() const {
    const Ref<FrontierConfig>& config = _frontier.Config();
    return config ? static_cast<std::int32_t>(config->CompetitionMilestones.size()) : 0;
}

const FrontierMilestone* FrontierPartCompetition::MilestoneAt(std::int32_t index) const {
    if (index < 0 || index >= MilestoneCount()) {
        return nullptr;
    }
    return _frontier.Config()->CompetitionMilestones[static_cast<std::size_t>(index)].Get();
}

std::int32_t FrontierPartCompetition::CollectedCount() const {
    return _frontier.State().CompetitionCollectedCount;
}

bool FrontierPartCompetition::CanCollect(std::int32_t index) const {
    const FrontierMilestone* milestone = MilestoneAt(index);
    // With 2 milestones taken, only index 2 can pass: 1 is already taken and 3 must wait.
    if (!IsUnlocked() || !milestone || index != CollectedCount()) {
        return false;
    }
    return Points() >= milestone->RequiredPoints;
}

Ref<ReceivedRewards> FrontierPartCompetition::Collect(std::int32_t index) {
    if (!CanCollect(index)) {
        return nullptr;
    }
    // The count moves before the grant, so a repeated call with the same index fails CanCollect.
    _frontier.State().CompetitionCollectedCount = index + 1;
    return _frontier.Player().Resources().CollectRewards(MilestoneAt(index)->Reward, "FrontierCompetition");
}

bool FrontierPartCompetition::HasToCollect() const {
    return CollectedCount() < MilestoneCount() && CanCollect(CollectedCount());
}

float FrontierPartCompetition::Progress() const {
    const std::int32_t count = MilestoneCount();
    if (count == 0) {
        return 0.0f;
    }
    const double points = static_cast<double>(Points());
    double reached = count;
    double previous = 0.0;
    for (std::int32_t index = 0; index < count; ++index) {
        const double required = static_cast<double>(MilestoneAt(index)->RequiredPoints);
        if (points < required) {
            // The index plus the share of the way from the previous milestone to this one. With
            // milestones at 100 and 300, 200 points give 0.5 + 1 = 1.5.
            reached = std::clamp((points - previous) / (required - previous), 0.0, 1.0) + index;
            break;
        }
        previous = required;
    }
    // Puts each milestone in the middle of its segment. With two milestones that 1.5 becomes 1.0,
    // half of the bar; both branches give 0.5 at the first milestone, and with both reached the
    // bar stops at 1.5 / 2 = 0.75.
    reached = reached > 1.0 ? reached - 0.5 : reached * 0.5;
    return std::clamp(static_cast<float>(reached / count), 0.0f, 1.0f);
}

std::vector<std::int32_t> FrontierPartCompetition::DrainUncollected() {
    std::vector<std::int32_t> indices;
    if (!IsUnlocked()) {
        return indices;
    }
    // Read once, so every milestone is tested against the same total.
    const std::int64_t points = Points();
    std::int32_t index = CollectedCount();
    while (index < MilestoneCount() && points >= MilestoneAt(index)->RequiredPoints) {
        indices.push_back(index);
        index += 1;
    }
    _frontier.State().CompetitionCollectedCount = index;
    return indices;
}

}
