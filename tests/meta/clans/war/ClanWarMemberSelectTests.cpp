/*
 * Checks that choosing a member for the war closes the clan window around the choice and touches
 * no window it is not part of. The fixture sets up the members and the clan and then shows the
 * screen. A test adds the choice component to an object, calls OnSelect and runs frames before it
 * looks at Screen.
 */
#include "meta/clans/ui/ClanInterfaceTest.h"

#include "engine/scene/SceneObject.h"
#include "meta/clans/ui/ClanMemberPanelUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/clans/war/ClanWarMemberSelectUI.h"
#include "meta/menu/UI.h"

#include <vector>

namespace game {
namespace {

/// The game's clan screen as a popup with two members, one row of which carries the war's member choice.
class ClanWarMemberSelectTest : public ClanInterfaceTest {
protected:
    ClanWarMemberSelectTest() {
        Members = {Member("lead", ClanMemberStatus::Admin), Member("m1")};
        Clan = ClanRecord("c9", 2);
        ShowClanScreen();
    }
};

TEST_F(ClanWarMemberSelectTest, ChoosingAMemberClosesTheClanWindowAroundIt) {
    engine::SceneObject& row = Screen->ClanMemberPanelUI->GetSceneObject();
    const Handle<ClanWarMemberSelectUI> choice = row.AddComponent<ClanWarMemberSelectUI>();
    choice->PlayfabId = "m1";
    RunFrames(1);
    ASSERT_TRUE(Screen);

    choice->OnSelect();
    // The window does not vanish within the call, so frames have to pass before the handle turns
    // false.
    RunFrames(3);
    EXPECT_FALSE(Screen) << "the choice closes the clan window";
}

TEST_F(ClanWarMemberSelectTest, AChoiceOutsideAClanWindowDoesNothing) {
    const Handle<ClanWarMemberSelectUI> choice = Spawn(R"({ "Name": "Loose" })")->AddComponent<ClanWarMemberSelectUI>();
    choice->OnSelect();
    RunFrames(1);
    EXPECT_TRUE(Screen) << "a choice with no clan window around it leaves other windows open";
}

}
}
