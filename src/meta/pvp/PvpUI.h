#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class LeaderboardEntriesUI;
class PvpRecordsUI;
class PvpRewardsUI;
class PvpStartUI;
class Text;
class TextShowTooltip;

/// The arena screen: the league group's table, the league, the season's time left and the ways into a battle, the
/// battle records and the reward tables. It asks the server for the group when it opens and when the season ends.
class PvpUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::PvpStartUI> PvpStartUI;
    Handle<game::PvpRecordsUI> PvpRecordsUI;
    Handle<game::PvpRewardsUI> PvpRewardsUI;
    Handle<SceneObject> PvpInfoUI;  ///< Optional.
    Handle<engine::Image> LeagueIcon;
    Handle<Text> LeagueCaption;
    Handle<Text> Timer;
    Handle<LeaderboardEntriesUI> Leaderboard;
    Handle<game::TextShowTooltip> TextShowTooltip;  ///< Optional: the screen's explanation.

    void OnStart();
    void OnRecords();
    void OnRewards();
    void OnShop();
    void Refresh();
    void RefreshTimer();

private:
    void WhenCreated() override;
    void ServerRequest();
    void SyncAtSeasonEnd();
};

}
