/*
 * Adds leaderboard rows to a mail body after the base class has filled the rest. OnAfterInit
 * clears the container, asks the mail for its board and provider, and clones the row template for
 * each entry it may show.
 */
#include "meta/mail/MailBodyLeaderBoard.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

DESCRIBE(MailBodyLeaderBoard, MailBodyUI) {
    FIELD(BoardContainer);
    FIELD(BoardRow);
}

bool MailBodyLeaderBoard::IsMissingNames(const ILeaderboardMailProvider::Rows& rows) {
    return std::ranges::any_of(rows, [](const LeaderboardRequests::LeaderboardEntry& row) {
        // The player's own empty name does not count as missing, but a row without Info does, even
        // the player's.
        return !row.Info || (!row.IsPlayer() && row.Info->Name.empty());
    });
}

void MailBodyLeaderBoard::OnAfterInit() {
    // Cleared before the early return, so a mail without a board leaves no rows from an earlier
    // fill.
    TransformExtensions::DestroyAllChilds(BoardContainer->GetTransform());
    const ILeaderboardMailProvider* provider = nullptr;
    const auto board = Mail->GetLeaderboard(Profile().Mailbox().Settings(), &provider);
    if (!board || !provider) {
        return;
    }
    const bool missing = IsMissingNames(*board);
    // Only called while the rows are filled: the provider belongs to the mailbox's configuration.
    const LeaderboardElementUI::ScoreText score = [provider](int value) { return provider->FormatScore(value); };
    for (const LeaderboardRequests::LeaderboardEntry& row : *board) {
        if (missing && !row.IsPlayer()) {
            continue;
        }
        Handle<LeaderboardElementUI> shown = Instantiate(BoardRow, &BoardContainer->GetTransform());
        shown->GetSceneObject().SetActive(true);
        shown->Init(row, score, nullptr);
    }
}

}
