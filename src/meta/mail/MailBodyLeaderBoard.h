#pragma once

#include "meta/mail/MailBodyUI.h"

namespace game {

class LeaderboardElementUI;

/// The body of a mail that also shows a small leaderboard: the final rows of a season around the player. While some
/// rival's name is still on its way, only the player's own row is shown.
class MailBodyLeaderBoard final : public MailBodyUI {
public:
    Handle<SceneObject> BoardContainer;     ///< The parent of the rows; its children are replaced at each fill.
    Handle<LeaderboardElementUI> BoardRow;  ///< The row template.

protected:
    void OnAfterInit() override;

private:
    static bool IsMissingNames(const ILeaderboardMailProvider::Rows& rows);
};

}
