/*
 * Draws the clan's progress along a spline and moves a marker from the progress last seen to the
 * current one. Positions on the path are fractions of the configured level count, shared by the
 * marker and the reward views. Refresh sets the target and creates or updates the views; each
 * frame then places everything on the path and advances the marker. When the marker arrives, the
 * seen level is brought up to date so the same stretch is not played again.
 */
#include "meta/clans/raid/ClanRaidMapUI.h"

#include "core/components/SplineExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Time.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/raid/ClanRaidBossUI.h"
#include "meta/clans/raid/ClanRaidRewardOnPathUI.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRaidMapUI, Component) {
    FIELD(Bosses);
    FIELD(PathShape);
    FIELD(RewardRef);
    FIELD(Mark);
    FIELD(MoveSpeed).Optional();
}

// The spline yields a point local to the shape, which its transform turns into a world position.
Vector3 ClanRaidMapUI::PathPoint(float fraction) const {
    const Vector3 local = SplineExtensions::GetPointAtPercentage(PathShape->Spline, fraction);
    return PathShape->GetTransform().TransformPoint(local);
}

void ClanRaidMapUI::Refresh() {
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    // A level count below 1 would make the divisions below meaningless, so nothing is drawn.
    if (!config || config->Levels < 1) {
        return;
    }
    const ClanComponent::RaidInfo& raid = Profile().Clan().Raid();
    const float levels = static_cast<float>(config->Levels);
    // Progress of 0 means the marker has not moved yet, so it starts at the levels already seen;
    // later refreshes keep its place. With 40 levels, 10 seen and 14 reached, it goes from 0.25 to
    // 0.35.
    if (Progress == 0.0f) {
        Progress = static_cast<float>(raid.SeenLevels) / levels;
    }
    TargetProgress = static_cast<float>(raid.Levels) / levels;
    SetMarkPosition(Progress);
    // The template is switched on while views are copied from it, so that copies start active, and
    // is hidden again after the loop.
    RewardRef->GetSceneObject().SetActive(true);
    for (size_t index = 0; index < config->PathRewards.size(); ++index) {
        const ClanRaidConfig::RewardOnPath& entry = config->PathRewards[index];
        const Handle<ClanRaidRewardOnPathUI> view = RewardViewAt(index, static_cast<float>(entry.Level) / levels);
        const bool collected = std::ranges::find(raid.Rewards, entry.Level) != raid.Rewards.end();
        if (collected) {
            view->GetSceneObject().SetActive(false);
        } else {
            view->Init(entry, view->Progress > Progress);
        }
    }
    RewardRef->GetSceneObject().SetActive(false);
    for (size_t stage = 0; stage < Bosses.size(); ++stage) {
        Bosses[stage]->Init(static_cast<std::int32_t>(stage));
    }
}

Handle<ClanRaidRewardOnPathUI> ClanRaidMapUI::RewardViewAt(size_t index, float progress) {
    // Views are reused by position, and the progress argument matters only when a view is created.
    if (index < Rewards.size()) {
        return Rewards[index];
    }
    const Handle<ClanRaidRewardOnPathUI> view = Instantiate(RewardRef, RewardRef->GetTransform().Parent());
    view->Progress = progress;
    view->GetTransform().SetPosition(PathPoint(progress));
    // Each new view goes beneath the earlier ones, so siblings run in reverse order of Rewards.
    // The index in SetMarkPosition depends on this.
    view->GetTransform().SetAsFirstSibling();
    Rewards.push_back(view);
    return view;
}

void ClanRaidMapUI::SetMarkPosition(float fraction) {
    Mark->SetPosition(PathPoint(fraction));
    // The first match marks the boundary only because Rewards follows PathRewards, whose levels
    // ascend.
    const auto ahead = std::ranges::find_if(
        Rewards, [fraction](const Handle<ClanRaidRewardOnPathUI>& reward) { return reward->Progress > fraction; });
    if (ahead == Rewards.end()) {
        Mark->SetAsFirstSibling();
        return;
    }
    // The rewards still ahead lie below the marker, those it has passed above it.
    const int index = static_cast<int>(ahead - Rewards.begin());
    // With five rewards and two passed, the index is 2 and the marker takes sibling 3, above the
    // three still ahead.
    Mark->SetSiblingIndex(static_cast<int>(Rewards.size()) - index);
}

void ClanRaidMapUI::EachFrame() {
    // The path is fitted into the map once its layout is known; the views keep to it.
    PlaceOnPath();
    Step(engine::Time::Delta());
}

void ClanRaidMapUI::PlaceOnPath() {
    for (const Handle<ClanRaidRewardOnPathUI>& reward : Rewards) {
        if (reward) {
            reward->GetTransform().SetPosition(PathPoint(reward->Progress));
        }
    }
    Mark->SetPosition(PathPoint(Progress));
}

void ClanRaidMapUI::Step(float deltaTime) {
    if (Progress >= TargetProgress) {
        return;
    }
    const float step = MoveSpeed * deltaTime;
    // The last step lands exactly on the target instead of overshooting, which the equality test
    // below needs. From 0.30 towards 0.35, a step of 0.10 ends at 0.35.
    Progress = TargetProgress - Progress < step ? TargetProgress : Progress + step;
    SetMarkPosition(Progress);
    for (const Handle<ClanRaidRewardOnPathUI>& reward : Rewards) {
        if (reward && reward->Progress <= Progress) {
            // This runs on every moving frame for every reward already passed, so Unlock must
            // tolerate repeated calls.
            reward->Unlock();
        }
    }
    // The seen level is written only on arrival, so a move cut short leaves the old value in
    // place.
    if (Progress == TargetProgress && HasProfile()) {
        ClanComponent::RaidInfo& raid = Profile().Clan().Raid();
        raid.SeenLevels = raid.Levels;
    }
}

}
