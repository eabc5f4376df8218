#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class PlayerRankUI;
class PublicPlayerInfo;
class RankChangeUI;
class StatisticsElementUI;

/// The statistics block of a player's card: the rank, and one row a statistic. On the own card the rows climb
/// toward their next level and a rank that can be raised opens the rank-up popup.
class StatisticsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerRankUI> RankUI;
    Handle<RankChangeUI> RankChangeUI;  ///< The rank-up popup's template.
    std::vector<Handle<StatisticsElementUI>> Elements;
    Ref<PublicPlayerInfo> Info;

    void Init(const Ref<PublicPlayerInfo>& info);
    void Refresh();

private:
    bool IsOwn() const;
    void ShowOwn();
    void ShowOther();
    void OpenRankChange();

    Handle<game::RankChangeUI> _rankChange;
};

}
