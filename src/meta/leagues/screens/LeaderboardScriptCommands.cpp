// What scenarios ask of the leaderboard popup on screen.
#include "engine/scene/Scenes.h"
#include "engine/script/ScriptCommands.h"
#include "meta/leagues/screens/LeaderboardUI.h"

#include <limits>

namespace game {

/// The server lists the entry at that place (counted from 0) and does not show it, as it does with a score it holds
/// back: the popup on screen is given its board again with that entry hidden.
SCRIPT_COMMAND("hide-leaderboard-place", "PLACE") {
    const int place = arguments.TakeInteger();
    const Handle<LeaderboardUI> popup = Scenes::FindComponent<LeaderboardUI>();
    if (!popup) {
        Throw("No leaderboard is on screen");
    }
    const Ref<LeaderboardRequests::Leaderboard> board = New<LeaderboardRequests::Leaderboard>();
    board->Name = popup->LeadearboardName;
    board->Entries = popup->LeaderboardEntries;
    const auto hidden = std::ranges::find(board->Entries, place, &LeaderboardRequests::LeaderboardEntry::Place);
    if (hidden == board->Entries.end()) {
        Throw("The board on screen has no one at that place");
    }
    hidden->Place = std::numeric_limits<int>::max();
    popup->Init(board, popup->ScoreToString, popup->TokenIcon);
    play.RunFrames();
}

}
