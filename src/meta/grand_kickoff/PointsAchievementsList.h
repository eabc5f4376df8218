#pragma once

#include "engine/object/Event.h"
#include "meta/grand_kickoff/PointsAchievementView.h"
#include "meta/quests/achievements/AbstractAchievementsList.h"

namespace game {

/// The achievements of a Grand Kickoff day: those to collect first, then those in progress, then those collected.
class PointsAchievementsList final : public AbstractAchievementsList<PointsAchievementView> {
public:
    bool ForceShowHidden = false;
    Callback OnClose;
    Callback OnRefresh;

    void SetTo(const std::vector<Ref<Achievement>>& achievements, Callback onClose, Callback onRefresh);

protected:
    std::vector<Ref<Achievement>> GetSorted(const std::vector<Ref<Achievement>>& achievements) override;
    void SetupView(PointsAchievementView& view, Achievement& achievement) override;
};

}
