/*
 * Opens a leaderboard popup from the calendar, filled with the current player's board of the
 * configured type and a score formatter. Without a profile, or a board that has a name, no popup
 * is opened.
 */
#include "meta/leagues/screens/CalendarOpenLeaderboard.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(CalendarOpenLeaderboard, ICalendarOpen) {
    FIELD(Leaderboard);
    FIELD(Popup);
}

void CalendarOpenLeaderboard::Open() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<LeagueComponent::Leaderboard> board = profile->League().GetLeaderboard(Leaderboard);
    if (!board || board->Name().empty()) {
        return;
    }
    // The popup handle is tested because Init needs a live popup to fill.
    if (const Handle<LeaderboardUI> popup = UI::ShowPopup(Popup)) {
        popup->Init(board, [](int score) { return StringExtensions::ToCurrenyString(score, false); }, nullptr);
    }
}

}
