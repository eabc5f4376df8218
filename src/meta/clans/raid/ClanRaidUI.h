#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class ClanRaidMapUI;
class ClanRaidRecordsUI;
class LeaderboardUI;
class Text;
class TextShowTooltip;

/// The clan raid: its number, the time left, the member's attacks, the clan's levels and beaten bosses, and the map of
/// the raid's path; it shows the saved raid at once and the server's once it answers.
class ClanRaidUI final : public RefreshableUI {
public:
    Handle<Text> Level;
    Handle<Text> Timer;
    Handle<Text> Attemps;
    Handle<Text> LevelsText;
    Handle<Text> BossesText;
    Handle<game::TextShowTooltip> TextShowTooltip;  ///< Optional.
    Handle<SceneObject> LevelsUncompleted;
    Handle<SceneObject> LevelsCompleted;
    Handle<SceneObject> BossUncompleted;
    Handle<SceneObject> BossCompleted;
    Handle<ClanRaidRecordsUI> RecordsUI;
    Handle<game::LeaderboardUI> LeaderboardUI;
    Handle<ClanRaidMapUI> ClanRaidMap;

    /// The server runs each raid for a week from the start stamp it sends.
    static constexpr int RaidDuration = 7 * 86400;

    /// Seconds until the raid that started at raidStart ends, none once it has; both are server (UTC) stamps.
    static int SecondsLeft(int raidStart, int now);

    void Refresh() override;
    void RefreshTimer();
    void OnRecords();
    void OnLeaderboards();

private:
    void WhenCreated() override;
    void Close();
};

}
