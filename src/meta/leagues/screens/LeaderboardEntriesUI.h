#pragma once

#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <vector>

namespace game {

/// A ranked list that shows the entries it is given as rows, from the first that the screen does not show otherwise,
/// and pins the player's own row below the list while the player stands beyond HidePlayerPlace, where the list itself
/// would not show it at once. An entry the server lists at the hidden place keeps its row's room as an empty cell.
class LeaderboardEntriesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Container;  ///< The parent of the rows.
    Handle<LeaderboardElementUI> ViewTemplate;
    Handle<SceneObject> EmptyViewTemplate;   ///< The cell of an entry the server does not show.
    Handle<LeaderboardElementUI> PlayerRow;  ///< Optional.
    Handle<SceneObject> EmptyView;           ///< Optional: shown while the list has no rows.
    int HidePlayerPlace = 0;

    /// The rows start at firstRow: the entries before it stand elsewhere on the screen, as the top heroes do.
    void Set(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
             LeaderboardElementUI::ScoreText scoreText = {}, Ref<engine::Sprite> tokenIcon = {}, int firstRow = 0);

    /// The place the server gives to an entry that it lists and does not show.
    static bool IsHidden(const LeaderboardRequests::LeaderboardEntry& entry);

private:
    void WhenCreated() override;
    void ShowPlayerRow(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
                       const LeaderboardElementUI::ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon);

    void AddRow(const LeaderboardRequests::LeaderboardEntry& entry, const LeaderboardElementUI::ScoreText& scoreText,
                const Ref<engine::Sprite>& tokenIcon);
    void AddEmptyCell();

    std::vector<Handle<SceneObject>> _rows;
};

}
