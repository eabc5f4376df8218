#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>

namespace engine {
class RectTransform;
class ScrollView;
}

namespace game {

class FrontierCompetitionRewardUI;
class Text;

/// The community competition: the community's points, the bar towards the milestones, and a row of milestones that
/// are taken one at a time.
class FrontierCompetitionUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> PointsText;
    Handle<engine::RectTransform> ProgressFill;  ///< Its right anchor is the progress.
    Handle<engine::ScrollView> ScrollView;       ///< Horizontal.

    void Refresh();
    void ScrollToFirstUncollected();
    /// Scrolls so that the target stands a little left of the middle.
    void CenterOn(const engine::RectTransform& target);
    void CollectMilestone(std::int32_t index);
    void Close() override;

private:
    BehavioursPoolList<FrontierCompetitionRewardUI> _milestones;

    void WhenCreated() override;
    void WhenStarted() override;
};

}
