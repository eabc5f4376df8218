#pragma once

#include "engine/object/Event.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class Achievement;
class PointsAchievementsList;
class Text;

/// One day of the Grand Kickoff window: its achievements and the time the event has left.
class PointsAchievementsTab final : public BehaviourWithPlayerProfile {
public:
    Handle<PointsAchievementsList> List;
    Handle<game::Text> TimeRemainText;
    Callback OnClose;
    Callback OnRefresh;

    void Init(Callback onClose, Callback onRefresh);
    void Refresh(const std::vector<Ref<Achievement>>& achievements);
    void RefreshTimeRemain();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
