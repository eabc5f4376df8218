#include "meta/leagues/screens/LeaderboardEntriesUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game {

DESCRIBE(LeaderboardEntriesUI, Component) {
    FIELD(Container);
    FIELD(ViewTemplate);
    FIELD(PlayerRow).Optional();
    FIELD(EmptyView).Optional();
    FIELD(HidePlayerPlace).Optional();
}

void LeaderboardEntriesUI::WhenCreated() {
    if (PlayerRow) {
        PlayerRow->GetSceneObject().SetActive(false);
    }
}

void LeaderboardEntriesUI::Set(const std::vector<LeaderboardRequests::LeaderboardEntry>& entries,
                               LeaderboardElementUI::ScoreText scoreText, Ref<engine::Sprite> tokenIcon) {
    for (const Handle<LeaderboardElementUI>& row : _rows) {
        if (row) {
            Destroy(&row->GetSceneObject());
        }
    }
    _rows.clear();
    for (const LeaderboardRequests::LeaderboardEntry& entry : entries) {
        const Handle<LeaderboardElementUI> row = Instantiate(ViewTemplate, &Container->GetTransform());
        row->GetSceneObject().SetActive(true);
        row->Init(entry, scoreText, tokenIcon);
        _rows.push_back(row);
    }
    if (EmptyView) {
        EmptyView->SetActive(entries.empty());
    }
    ShowPlayerRow(entries, scoreText, tokenIcon);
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
    PlayerRow->GetSceneObject().SetActive(player->Place > HidePlayerPlace);
}

}
