#pragma once

#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/server_client/services/LeaderboardRequests.h"

#include <vector>

namespace game {

/// A ranked list that shows every entry it is given as a row, and pins the player's own row below the list while
/// the player stands beyond HidePlayerPlace, where the list itself would not show it at once.
class LeaderboardEntriesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Container;  ///< The parent of the rows.
    Handle<LeaderboardElementUI> ViewTemplate;
    Handle<LeaderboardElementUI> PlayerRow;  ///< Optional.
    Handle<SceneObject> EmptyView;           ///< Optional: shown while the list is empty.
    int HidePlayerPlace = 0;

    void Set(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
             LeaderboardElementUI::ScoreText scoreText = {}, Ref<engine::Sprite> tokenIcon = {});

private:
    void WhenCreated() override;
    void ShowPlayerRow(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
                       const LeaderboardElementUI::ScoreText& scoreText, const Ref<engine::Sprite>& tokenIcon);

    std::vector<Handle<LeaderboardElementUI>> _rows;
};

}
