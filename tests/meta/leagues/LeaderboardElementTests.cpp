/*
 * Fills one leaderboard row, made from the game's own template, and checks what it draws and what
 * a tap on it opens. The fixture supplies the profile "me" and the menu interface; the constructor
 * here adds the row, and each test calls Init with an entry, a score formatter and a token icon
 * before it looks at the parts. Places are zero-based in the entry and one-based on the screen.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/leagues/LeaderboardFixture.h"
#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "presentation/localisation/Text.h"

namespace game {
namespace {

/// A row of the game's template.
class LeaderboardElementTest : public LeaderboardFixture {
protected:
    LeaderboardElementTest() {
        Element = Instantiate(Templates::Load<LeaderboardElementUI>("Leagues/LeaderboardRow"));
        RunFrames();
    }

    Handle<LeaderboardElementUI> Element;
};

TEST_F(LeaderboardElementTest, TheTopThreePlacesShowAMedalAndTheOthersTheirNumber) {
    struct Case {
        int Place;
        bool Medal;
        std::string Number;
    };
    // 2 is the last place with a medal and 3 the first with a number, printed as 3 + 1 = 4.
    for (const Case& shown : {Case{0, true, ""}, Case{2, true, ""}, Case{3, false, "4"}, Case{41, false, "42"}}) {
        Element->Init(Row("rival", "Rival", shown.Place, 10), {}, nullptr);
        EXPECT_EQ(Shown(*Element->Medal), shown.Medal) << "place " << shown.Place;
        EXPECT_EQ(Shown(*Element->Place), !shown.Medal) << "place " << shown.Place;
        // For a medal row the number is hidden, so its text isn't looked at and the case leaves it
        // empty.
        if (!shown.Medal) {
            EXPECT_EQ(Element->Place->GetText(), shown.Number);
        }
    }
    Element->Init(Row("rival", "Rival", 1, 10), {}, nullptr);
    // The zero-based place is the index of the medal's sprite.
    EXPECT_EQ(Element->Medal->GetSprite(), Element->MedalSprites[1]);
}

TEST_F(LeaderboardElementTest, TheScoreTakesTheBoardsFormAndTheOwnRowIsLit) {
    // An empty formatter prints the score as a plain number, and the null icon hides the token.
    Element->Init(Row("rival", "<b>Rival</b>", 4, 1500), {}, nullptr);
    EXPECT_EQ(Element->Score->GetText(), "1500");
    EXPECT_EQ(Element->Name->GetText(), "<b>Rival</b>");
    EXPECT_FALSE(Element->Name->Style().Markup) << "other players' names are drawn as written";
    EXPECT_FALSE(Element->MePanel->IsActiveSelf());
    EXPECT_FALSE(Shown(*Element->Token)) << "no token icon, no token";

    // The id "me" is the one the fixture set as the current player, which lights the row. The
    // formatter now decides the score's text: 1500 / 100 gives "15 pts".
    Element->Init(
        Row("me", "Me", 5, 1500), [](int score) { return std::to_string(score / 100) + " pts"; },
        Element->MedalSprites[0]);
    EXPECT_EQ(Element->Score->GetText(), "15 pts");
    EXPECT_TRUE(Element->MePanel->IsActiveSelf());
    EXPECT_TRUE(Shown(*Element->Token));
}

TEST_F(LeaderboardElementTest, TappingARowOpensThatPlayersCardAsSeenOnALeaderboard) {
    const LeaderboardRequests::LeaderboardEntry rival = Row("rival", "Rival", 3, 10);
    Element->Init(rival, {}, nullptr);
    Element->ShowInfo();
    RunFrames();

    const Handle<SceneObject> popup = UI::ActivePopup();
    // Stops the test when no popup opened, as the next line would go through an empty handle.
    ASSERT_TRUE(popup);
    const Handle<PlayerInfoUI> card = popup->GetComponent<PlayerInfoUI>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Info, rival.Info);
    EXPECT_EQ(card->ReportSource, "Leaderboard");
}

}
}
