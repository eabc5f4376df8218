#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace game {

class ClanInfoPanelUI;
class ClanWarRecordsUI;
class LeaderboardUI;
class Text;
class TextShowTooltip;

/// The war's heads-up screen over the map: both clans, both scores, the attempts left, and the buttons of the war's
/// leaderboard and its records.
class ClanWarUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ClanInfoPanelUI> OurClan;
    Handle<ClanInfoPanelUI> OpponentsClan;
    Handle<SceneObject> PlayerPanelUI;  ///< Optional; the scene's own.
    Handle<game::LeaderboardUI> LeaderboardUI;
    Handle<ClanWarRecordsUI> RecordsUI;
    Handle<Text> MyScore;
    Handle<Text> OpponentScore;
    Handle<Text> AttempsText;
    Handle<game::TextShowTooltip> TextShowTooltip;  ///< Optional.

    /// Refreshes the war screen of the scene, if one is shown.
    static void RefreshShown();

    void Refresh();
    void Reload();
    void Leaderboard();
    void Records();
    void Select(const std::string& playerId) {}

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void ShowOpponentClan();
};

}
