/*
 * Opens the clan name plate, taps it and checks that the clan screen shows the server's record and
 * not the one the plate was given.
 */
#include "meta/clans/ui/ClanInterfaceTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/clans/ui/ClanInfoPanelUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"

namespace game {
namespace {

/// The clan name plate of the game's template; the server answers every request with the record of "c9".
class ClanInfoPanelTest : public ClanInterfaceTest {
protected:
    ClanInfoPanelTest() {
        // Name and level differ from the record the test gives to the plate, so the text on the
        // screen tells which of the two it came from.
        Peer.Reply = Ok(R"({"Id": "c9", "Name": "Far Howlers", "Level": 3, "Members": 4})");
        Panel = Instantiate(Templates::Load<ClanInfoPanelUI>("Clans/ClanInfoPanel"));
        RunFrames();
    }

    // Gives an empty handle while no popup is open or the open one is no clan screen, so it can be
    // polled from the first frame on.
    Handle<ClanUI> OpenedScreen() const {
        const Handle<SceneObject> popup = UI::ActivePopup();
        return popup ? popup->GetComponent<ClanUI>() : Handle<ClanUI>();
    }

    Handle<ClanInfoPanelUI> Panel;
};

}

TEST_F(ClanInfoPanelTest, ThePlateNamesTheClanAndATapOpensItsScreenWithTheServersRecord) {
    ClanInfo shown = ClanRecord("c9", 2);
    shown.Name = "Howlers";
    Panel->Init(&shown);
    EXPECT_EQ(Panel->Name->GetText(), "Howlers");
    EXPECT_EQ(Panel->Level->GetText(), Localized("common.level", 2));
    Panel->OpenClanInfo();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(OpenedScreen()); }));
    const Handle<ClanUI> screen = OpenedScreen();
    EXPECT_EQ(screen->ClanInfo.Name, "Far Howlers") << "the screen shows the clan as the server has it now";
    EXPECT_EQ(screen->Name->GetText(), "Far Howlers");
}

}
