/*
 * Lays out the clan screen with a full member list and checks what depends on real geometry: the
 * scroll position after a refresh, and where a name starts beside a rank icon. The fixture fills
 * the clan and the members before it shows the screen, because the screen is handed pointers to
 * both. The tests read positions back from the scene, so they run frames after a change to let the
 * layout settle.
 */
#include "meta/clans/ui/ClanInterfaceTest.h"

#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "meta/clans/ui/ClanMemberPanelUI.h"
#include "meta/clans/ui/ClanUI.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"

#include <string>
#include <vector>

namespace game {
namespace {

/// The clan screen of the game's template, showing a foreign clan of a leader and a dozen members; the server answers
/// every request with the record of "c9".
class ClanScreenTest : public ClanInterfaceTest {
protected:
    ClanScreenTest() {
        // The reply agrees with the clan built below in id, level and member count, one leader and
        // twelve members making 13.
        Peer.Reply = Ok(R"({"Id": "c9", "Name": "Far Howlers", "Level": 3, "Members": 13})");
        Config->ClanLeaderIcon = Assets::Load<Sprite>("Clans/Roles/Leader");
        Members.push_back(Member("lead", ClanMemberStatus::Admin));
        for (int index = 0; index < 12; ++index) {
            Members.push_back(Member("m" + std::to_string(index)));
        }
        Clan = ClanRecord("c9", 3);
        ShowClanScreen();
    }

    /// The rows that show a member, in the order shown.
    std::vector<Handle<ClanMemberPanelUI>> ShownRows() const {
        // Walks the column that holds the screen's own row object. Children without a row
        // component, and rows switched off, are left out, so the count can be compared with the
        // member list.
        std::vector<Handle<ClanMemberPanelUI>> rows;
        const Handle<engine::Transform> column = Screen->ClanMemberPanelUI->GetTransform().Parent();
        for (engine::Transform* child : column->Children()) {
            const Handle<ClanMemberPanelUI> row = child->GetSceneObject().GetComponent<ClanMemberPanelUI>();
            if (row && child->GetSceneObject().IsActiveSelf()) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    /// Where the row's name starts, from where its clan's name below it starts.
    static float NameStart(const ClanMemberPanelUI& row) {
        // Both bounds are taken in the row's space, which makes the difference independent of
        // where the row stands on the screen. The result is positive when the name starts to the
        // right of the clan's name.
        const auto& space = static_cast<const engine::RectTransform&>(row.GetTransform());
        const auto& name = static_cast<const engine::RectTransform&>(row.Name->GetTransform());
        const auto& clan = static_cast<const engine::RectTransform&>(row.Clan->GetTransform());
        return engine::CanvasSpace::BoundsIn(name, space).X - engine::CanvasSpace::BoundsIn(clan, space).X;
    }
};

}

TEST_F(ClanScreenTest, ARefreshShowsTheMemberListFromItsTop) {
    ASSERT_EQ(ShownRows().size(), Members.size());
    // 0 is the bottom of the list and 1 its top.
    Screen->Scroller->SetVerticalNormalizedPosition(0.0f);
    RunFrames();
    // The list must really have left its top, or the check after the refresh would prove nothing.
    ASSERT_LT(Screen->Scroller->NormalizedPosition().Y, 0.01f) << "the list is long enough to scroll";
    Screen->Refresh();
    RunFrames();
    EXPECT_NEAR(Screen->Scroller->NormalizedPosition().Y, 1.0f, 0.001f);
}

TEST_F(ClanScreenTest, TheNameStartsAfterTheRanksIconOrWhereTheRowStartsWithoutOne) {
    const std::vector<Handle<ClanMemberPanelUI>> rows = ShownRows();
    ASSERT_EQ(rows.size(), Members.size());
    const ClanMemberPanelUI& leader = *rows[0];
    ASSERT_TRUE(leader.StatusIcon->GetSceneObject().IsActiveSelf()) << "the leader wears the crown";
    // The distance is measured from the clan's name below, which the crown does not push aside.
    EXPECT_GT(NameStart(leader), 56.0f) << "the name stands clear of the crown";
    const ClanMemberPanelUI& member = *rows[1];
    ASSERT_FALSE(member.StatusIcon->GetSceneObject().IsActiveSelf()) << "a member without points has no rank's icon";
    EXPECT_NEAR(NameStart(member), 0.0f, 0.5f);
}

}
