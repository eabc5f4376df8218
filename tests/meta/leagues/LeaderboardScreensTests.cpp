/*
 * Tests the league popup and the small place widget as the game's templates build them. The popup
 * takes a board through Init and splits it: the first three entries go to the hero stands, the
 * remainder to the list below. The widget compares a board's last seen place with its present one
 * and picks a tooltip text. The fixture provides the menu interface that popups open in, and
 * frames have to run before most results can be read.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/leagues/LeaderboardFixture.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/screens/LeaderboardEntriesUI.h"
#include "meta/leagues/screens/LeaderboardHeroUI.h"
#include "meta/leagues/screens/LeaderboardPlaceUI.h"
#include "meta/leagues/screens/LeaderboardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <limits>

namespace game {
namespace {

/// The game's league popup and place widget.
class LeaderboardScreensTest : public LeaderboardFixture {
protected:
    // Gives the menu interface, spawned by the base constructor, its first frames before a test
    // opens a popup in it.
    LeaderboardScreensTest() { RunFrames(); }

    /// An entry of a player named "Player " and the id.
    static LeaderboardRequests::LeaderboardEntry PlayerRow(const std::string& id, int place, int score) {
        return Row(id, "Player " + id, place, score);
    }
};

TEST_F(LeaderboardScreensTest, TheTopPlacesStandAsHeroesAndTheRowsFollowWithAnEmptyCellForAHiddenOne) {
    const Handle<LeaderboardUI> popup = UI::ShowPopup(Templates::Load<LeaderboardUI>("Leagues/LeaderboardPopup"));
    // The checks below index the heroes from 0 to 2, so a template with another number of them
    // stops the test here.
    ASSERT_EQ(popup->HeroUis.size(), 3u);
    const Ref<LeaderboardRequests::Leaderboard> board = New<LeaderboardRequests::Leaderboard>();
    board->Name = "Turrhold-6-0";
    for (int place = 0; place < 5; ++place) {
        // Scores fall as places go down, 100, 99, 98 and so on, which ties each hero's score to
        // its index.
        board->Entries.push_back(PlayerRow("p" + std::to_string(place), place, 100 - place));
    }
    // The largest int as a place marks an entry as hidden. It is put last, after the two ordinary
    // rows.
    board->Entries.push_back(PlayerRow("ghost", std::numeric_limits<int>::max(), 1));
    popup->Init(board, {}, nullptr);
    RunFrames();

    for (std::size_t index = 0; index < 3; ++index) {
        const LeaderboardHeroUI& hero = *popup->HeroUis[index];
        EXPECT_TRUE(Shown(hero));
        EXPECT_EQ(hero.Name->GetText(), "Player p" + std::to_string(index));
        EXPECT_EQ(hero.Score->GetText(), std::to_string(100 - static_cast<int>(index)));
        EXPECT_TRUE(hero.HeroInfo) << "the hero is asked for and watched";
    }
    const Handle<SceneObject> rows = popup->List->Container;
    std::vector<const SceneObject*> shown;
    for (const engine::Transform* child : rows->GetTransform().Children()) {
        // Inactive children don't take part in what the player sees, so they must not be counted
        // as rows.
        if (child->GetSceneObject().IsActiveSelf()) {
            shown.push_back(&child->GetSceneObject());
        }
    }
    ASSERT_EQ(shown.size(), 3u) << "places 3 and 4, then the hidden entry";
    EXPECT_TRUE(shown[1]->GetComponent<LeaderboardElementUI>());
    EXPECT_FALSE(shown[2]->GetComponent<LeaderboardElementUI>()) << "the hidden entry's cell names no one";
    EXPECT_EQ(shown[2]->GetComponent<engine::RectTransform>()->SizeDelta().Y,
              shown[1]->GetComponent<engine::RectTransform>()->SizeDelta().Y)
        << "it keeps a row's room";

    // The same popup is filled a second time with a shorter board, so what the first Init showed
    // has to be taken back. The checks follow without a frame in between: Init must do this at
    // once.
    board->Entries.resize(2);
    popup->Init(board, {}, nullptr);
    EXPECT_TRUE(Shown(*popup->HeroUis[1]));
    EXPECT_FALSE(Shown(*popup->HeroUis[2])) << "a hero without an entry hides";
    EXPECT_TRUE(popup->List->EmptyView->IsActiveSelf()) << "no rows left below the heroes";
}

TEST_F(LeaderboardScreensTest, TappingAHeroOpensThatPlayersCardAsSeenOnALeaderboard) {
    const Handle<LeaderboardUI> popup = UI::ShowPopup(Templates::Load<LeaderboardUI>("Leagues/LeaderboardPopup"));
    const Ref<LeaderboardRequests::Leaderboard> board = New<LeaderboardRequests::Leaderboard>();
    board->Name = "Turrhold-6-0";
    board->Entries.push_back(PlayerRow("rival", 0, 12));
    popup->Init(board, {}, nullptr);
    RunFrames();
    // Calls the tap's handler directly, so no pointer input is needed.
    popup->HeroUis[0]->ShowInfo();
    RunFrames();
    // The card has opened over the league popup and is now the active one.
    const Handle<PlayerInfoUI> card = UI::ActivePopup()->GetComponent<PlayerInfoUI>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Info, board->Entries[0].Info);
    EXPECT_EQ(card->ReportSource, "Leaderboard");
}

TEST_F(LeaderboardScreensTest, ThePlaceWidgetSaysWhoOvertookWhomSinceTheBoardWasLastSeen) {
    const Handle<LeaderboardPlaceUI> widget =
        Instantiate(Templates::Load<LeaderboardPlaceUI>("Leagues/LeaderboardPlace"));
    RunFrames();
    EXPECT_EQ(widget->PlaceText->GetText(), "-") << "no board, no place";
    EXPECT_FALSE(Shown(*widget->Tooltip));

    struct Case {
        int LastSeen;
        int Place;
        std::string Key;
    };
    // A smaller place is a better one: 7 to 5 is a gain, 2 to 5 a loss, and reaching 0 has a text
    // of its own. -1 means no place was seen yet and counts as a gain, although 5 is the larger
    // number.
    for (const Case& seen : {Case{-1, 5, "league_ui.overtook"}, Case{7, 5, "league_ui.overtook"},
                             Case{2, 5, "league_ui.overtaken"}, Case{3, 0, "league_ui.overtook_first"}}) {
        LeagueComponent::Leaderboard board;
        board.LastSeenPlace = seen.LastSeen;
        board.Place = seen.Place;
        widget->CheckNeedTooltip(board);
        RunFrames();
        EXPECT_TRUE(Shown(*widget->Tooltip)) << seen.LastSeen << " to " << seen.Place;
        // Compares with the localised text of the key, so the test doesn't depend on the wording.
        EXPECT_EQ(widget->TooltipText->GetText(), Localized(seen.Key)) << seen.LastSeen << " to " << seen.Place;
    }

    // Waits for the display time and the show effect, plus half a second to spare. The tooltip has
    // to be gone before the next case, or a leftover one would look like an answer to the
    // unchanged place.
    RunSeconds(widget->TooltipVisibleTime + widget->TooltipShowEffectTime + 0.5f);
    EXPECT_FALSE(Shown(*widget->Tooltip)) << "the tooltip hides after its time";
    LeagueComponent::Leaderboard unchanged;
    unchanged.LastSeenPlace = 4;
    unchanged.Place = 4;
    widget->CheckNeedTooltip(unchanged);
    RunFrames();
    EXPECT_FALSE(Shown(*widget->Tooltip)) << "the same place as last seen says nothing";
}

}
}
