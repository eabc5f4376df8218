/*
 * Draws the points bar and places the milestone chests along it. Init gathers the chests already
 * in the container and hides them; it has to run before SetTo, which reads the running event's
 * config, sets the bar and the number, and calls SetupChests. The last milestone belongs to
 * FinalChest, while the earlier ones take chests from CommonChests, which grows by cloning and is
 * reused on later calls.
 */
#include "meta/grand_kickoff/PointsChests.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "meta/grand_kickoff/ChestIndicator.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ProgressBar.h"

#include <algorithm>

namespace game {

DESCRIBE(PointsChests, Component) {
    FIELD(Progress);
    FIELD(CurrentPointsText);
    FIELD(ZeroChestPosition);
    FIELD(FinalChest);
    FIELD(CommonChestsContainer);
    FIELD(SkipSetPositionForExistedChests).Optional();
    FIELD(ProgressSplitByMilestones).Optional();
}

void PointsChests::Init(Callback onRefresh) {
    // Inactive chests are included, because a chest may be hidden in the scene and would otherwise
    // be missed.
    CommonChests = CommonChestsContainer->GetComponentsInChildren<ChestIndicator>(Inactive::Include);
    for (const Handle<ChestIndicator>& chest : CommonChests) {
        chest->GetSceneObject().SetActive(false);
    }
    OnRefresh = std::move(onRefresh);
}

namespace {

std::vector<int32_t> MilestonePoints(const GrandKickoffSingleConfig& config) {
    std::vector<int32_t> points;
    for (const GrandKickoffSingleConfig::Milestone& milestone : config.Milestones) {
        points.push_back(milestone.RequiredPoints);
    }
    return points;
}

}

void PointsChests::SetTo(int32_t points) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const GrandKickoffSingleConfig* config = profile ? profile->GrandKickoff().ActiveConfig() : nullptr;
    // With no profile or no running event the bar keeps what it last showed.
    if (!config) {
        return;
    }
    Progress->SetMinValue(0.0f);
    Progress->SetMaxValue(1.0f);
    Progress->SetValueWithoutNotify(GetProgressValue(MilestonePoints(*config), points, ProgressSplitByMilestones));
    CurrentPointsText->SetText(Format("{0}", points));
    SetupChests(points);
}

// Expects ascending milestones. Take 10, 30 and 60 with 20 points. Unsplit, the value is 20 / 60,
// about 0.33. Split, the points lie halfway between 10 and 30 in the second of three equal
// segments, so the value is (1 + 0.5) / 3 = 0.5.
float PointsChests::GetProgressValue(const std::vector<int32_t>& milestones, int32_t points, bool split) {
    if (milestones.empty()) {
        return 0.0f;
    }
    const auto total = static_cast<float>(milestones.back());
    if (!split) {
        return total > 0.0f ? std::clamp(static_cast<float>(points) / total, 0.0f, 1.0f) : 0.0f;
    }
    const auto count = static_cast<int32_t>(milestones.size());
    // Stays at the last segment when the points reach every milestone; the value then comes out at
    // 1 or more and is clamped to 1.
    int32_t index = count - 1;
    for (int32_t milestone = 0; milestone < count; ++milestone) {
        if (milestones[static_cast<size_t>(milestone)] > points) {
            index = milestone;
            break;
        }
    }
    const int32_t previous = index > 0 ? milestones[static_cast<size_t>(index - 1)] : 0;
    const int32_t span = milestones[static_cast<size_t>(index)] - previous;
    // A segment without width, as with two equal milestones, counts as full instead of dividing by
    // zero.
    const float within = span > 0 ? static_cast<float>(points - previous) / static_cast<float>(span) : 1.0f;
    const float value = (static_cast<float>(index) + within) / static_cast<float>(count);
    return std::clamp(value, 0.0f, 1.0f);
}

// Needs a profile and a running event, which SetTo has checked before calling.
void PointsChests::SetupChests(int32_t points) {
    const GrandKickoffComponent& event = IGetCurrentPlayer::Profile()->GrandKickoff();
    const std::vector<GrandKickoffSingleConfig::Milestone>& milestones = event.ActiveConfig()->Milestones;
    const auto last = static_cast<int32_t>(milestones.size()) - 1;
    FinalChest->InitGrandKickofChest(last, points, OnRefresh);
    const auto total = static_cast<float>(event.TotalRequiredPoints());
    const Vector2 zero = ZeroChestPosition->AnchoredPosition();
    const Vector2 end = FinalChest->GetRectTransform().AnchoredPosition();
    int32_t used = 0;
    for (int32_t index = 0; index < last; ++index) {
        // A missing chest is cloned from the first one. If the container held none, there is
        // nothing to clone and the loop ends with just the final chest shown.
        if (static_cast<int32_t>(CommonChests.size()) < index + 1 && !CommonChests.empty()) {
            CommonChests.push_back(Instantiate(CommonChests.front(), CommonChestsContainer));
        }
        if (index >= static_cast<int32_t>(CommonChests.size())) {
            break;
        }
        // The reference is taken after the push above, which can move the vector's elements.
        const Handle<ChestIndicator>& chest = CommonChests[static_cast<size_t>(index)];
        chest->GetSceneObject().SetActive(true);
        chest->InitGrandKickofChest(index, points, OnRefresh);
        if (!SkipSetPositionForExistedChests) {
            const float share =
                total > 0.0f
                    ? std::clamp(static_cast<float>(milestones[static_cast<size_t>(index)].RequiredPoints) / total,
                                 0.0f, 1.0f)
                    : 0.0f;
            // The final chest marks the full total, so the others sit at their share of the way to
            // it: 15 of 60 points is a quarter, or x = 150 between 0 and 600.
            chest->GetRectTransform().SetAnchoredPosition(zero + (end - zero) * share);
        }
        used = index + 1;
    }
    // Chests beyond the current milestones are hidden, as they may be left over from an event with
    // more of them.
    for (size_t index = static_cast<size_t>(used); index < CommonChests.size(); ++index) {
        CommonChests[index]->GetSceneObject().SetActive(false);
    }
}

}
