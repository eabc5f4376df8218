/*
 * Looks up the profile's board of the configured type when Show is called, and hands it to a new
 * popup with a score formatter built from ScoreLocalization.
 */
#include "meta/leagues/screens/LeaderboardButtonUI.h"

#include "engine/reflect/Describe.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/leagues/screens/LeaderboardValueText.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(LeaderboardButtonUI, Component) {
    FIELD(Leaderboard);
    FIELD(LeadeboardsUI);
    FIELD(ScoreLocalization).Optional();
    METHOD(Show);
}

void LeaderboardButtonUI::Show() {
    const Ref<LeagueComponent::Leaderboard> board = Profile().League().GetLeaderboard(Leaderboard);
    // This check comes before ShowPopup, so a missing or nameless board leaves no empty popup
    // behind.
    if (!board || board->Name().empty()) {
        return;
    }
    if (const Handle<LeaderboardUI> popup = UI::ShowPopup(LeadeboardsUI)) {
        popup->Init(board, LeaderboardValueToSting(ScoreLocalization), nullptr);
    }
}

}
