/*
 * Rebuilds a list of leaderboard rows from a vector of entries. Set destroys the rows of the
 * previous call, creates a row or an empty cell per entry from firstRow on, and then decides
 * whether the pinned player row shows. The created objects are kept in _rows, which is what the
 * next Set clears.
 */
#include "meta/leagues/screens/LeaderboardEntriesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace game {

DESCRIBE(LeaderboardEntriesUI, Component) {
    FIELD(Container);
    FIELD(ViewTemplate);
    FIELD(EmptyViewTemplate);
    FIELD(PlayerRow).Optional();
    FIELD(EmptyView).Optional();
    FIELD(HidePlayerPlace).Optional();
}

void LeaderboardEntriesUI::WhenCreated() {
    if (PlayerRow) {
        // The pinned row stays out of sight until Set has found the player among the entries.
        PlayerRow->GetSceneObject().SetActive(false);
    }
}

void LeaderboardEntriesUI::Set(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
                               LeaderboardElementUI::ScoreText scoreText, Ref<engine::Sprite> tokenIcon, int firstRow) {
    for (const Handle<SceneObject>& row : _rows) {
        // A row may already have been destroyed along with its parent, so its handle is tested
        // first.
        if (row) {
            Destroy(row);
        }
    }
    _rows.clear();
    // A negative start becomes 0; cast directly to size_t, it would turn into a huge index and
    // skip the whole list.
    const std::size_t first = static_cast<std::size_t>(std::max(0, firstRow));
    for (std::size_t index = first; index < entries.size(); ++index) {
        const LeaderboardRequests::LeaderboardEntry& entry = entries[index];
        if (IsHidden(entry)) {
            AddEmptyCell();
        } else {
            AddRow(entry, scoreText, tokenIcon);
        }
    }
    if (EmptyView) {
        // Empty cells count as rows here, while entries before firstRow do not: three entries with
        // firstRow 3 show the empty view.
        EmptyView->SetActive(_rows.empty());
    }
    // The full list is passed, so the player is found even among the entries skipped by firstRow.
    ShowPlayerRow(entries, scoreText, tokenIcon);
}

void LeaderboardEntriesUI::AddRow(const LeaderboardRequests::LeaderboardEntry& entry,
                                  const LeaderboardElementUI::ScoreText& scoreText,
                                  const Ref<engine::Sprite>& tokenIcon) {
    const Handle<LeaderboardElementUI> row = Instantiate(ViewTemplate, &Container->GetTransform());
    row->GetSceneObject().SetActive(true);
    row->Init(entry, scoreText, tokenIcon);
    _rows.push_back(&row->GetSceneObject());
}

void LeaderboardEntriesUI::AddEmptyCell() {
    const Handle<SceneObject> cell = Instantiate(EmptyViewTemplate, &Container->GetTransform());
    cell->SetActive(true);
    _rows.push_back(cell);
}

bool LeaderboardEntriesUI::IsHidden(const LeaderboardRequests::LeaderboardEntry& entry) {
    return entry.Place == std::numeric_limits<int>::max();
}

void LeaderboardEntriesUI::ShowPlayerRow(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
                                         const LeaderboardElementUI::ScoreText& scoreText,
                                         const Ref<engine::Sprite>& tokenIcon) {
    if (!PlayerRow) {
        return;
    }
    const auto player = std::ranges::find_if(entries, &LeaderboardRequests::LeaderboardEntry::IsPlayer);
    if (player == entries.end()) {
        PlayerRow->GetSceneObject().SetActive(false);
        return;
    }
    PlayerRow->Init(*player, scoreText, tokenIcon);
    // Both numbers count from 0. With HidePlayerPlace 5, the row stays hidden for places 0 to 5
    // and appears from place 6, the seventh.
    PlayerRow->GetSceneObject().SetActive(player->Place > HidePlayerPlace);
}

}
