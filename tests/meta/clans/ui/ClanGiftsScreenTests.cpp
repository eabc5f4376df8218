/*
 * Drives the clan gifts screen and its rows over a clan with two purchase gifts, and checks the
 * purse, the collect buttons and the badge after each way of collecting. The fixture fills
 * configuration, members and gifts before it opens the screen, so the screen starts from a
 * complete list. The tests then call the rows or the screen directly and read the result from the
 * active flags of their objects.
 */
#include "meta/clans/clan/ClanTestProfile.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/clans/ui/ClanGiftPanelUI.h"
#include "meta/clans/ui/ClanGiftsUI.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"

namespace game {
namespace {

/// The gifts screen of the game's template over a clan in which "bo" bought two packs within the collect time.
class ClanGiftsScreenTest : public ClanTestProfile {
protected:
    ClanGiftsScreenTest() {
        Config->Gifts.PurchasePreffredCount = 10;
        Config->Gifts.PurchaseRewardCollectTime = 86400;
        Config->Gifts.PurchaseRewards = {{.Tier = 1, .Rewards = {New<GemsReward>(3)}}};
        ClanMember bo = Member("bo");
        bo.Gifts = {Now - 1000};
        JoinWith({bo});
        SetCard("bo", "Bo", 20);
        // The gifts are 200 and 100 seconds old, well inside the collect time of 86400, so both
        // can still be taken. Both are of tier 1, which pays 3 gems here.
        Profile->Server().Clan().Gifts = {{.Timestamp = Now - 200, .Tier = 1, .Sender = "bo", .Id = "pack.a"},
                                          {.Timestamp = Now - 100, .Tier = 1, .Sender = "bo", .Id = "pack.b"}};
        Screen = Instantiate(Templates::Load<ClanGiftsUI>("Clans/ClanGifts"));
        RunFrames();
    }

    Handle<ClanGiftsUI> Screen;
};

}

TEST_F(ClanGiftsScreenTest, ACollectedGiftStaysCollectedWhenTheScreenRefreshes) {
    ASSERT_EQ(Screen->GiftsUI.size(), 2u);
    // The reference is held across the refresh below, so the test counts on the screen refilling
    // this row rather than replacing it.
    ClanGiftPanelUI& first = *Screen->GiftsUI[0];
    ASSERT_TRUE(first.CollectButton->IsActiveSelf());
    const int gems = Purse().Gems();
    first.Collect();
    EXPECT_EQ(Purse().Gems(), gems + 3);
    // Collecting the chest, or gift points flying in, refreshes the screen, which refills the rows from its list.
    Screen->Refresh();
    EXPECT_FALSE(first.CollectButton->IsActiveSelf()) << "the row does not offer its gift a second time";
    EXPECT_TRUE(first.Collected->IsActiveSelf());
    EXPECT_TRUE(Screen->GiftsUI[1]->CollectButton->IsActiveSelf()) << "the other gift still waits";
    EXPECT_TRUE(Screen->NotificationMembers->IsActiveSelf());
    Screen->GiftsUI[1]->Collect();
    EXPECT_FALSE(Screen->NotificationMembers->IsActiveSelf()) << "nothing left to collect: the badge goes at once";
}

TEST_F(ClanGiftsScreenTest, TakingAllGiftsLeavesNoRowToTake) {
    Screen->Select(1);
    const int gems = Purse().Gems();
    Screen->CollectAll();
    // Two gifts of 3 gems each make 6.
    EXPECT_EQ(Purse().Gems(), gems + 6);
    for (const Handle<ClanGiftPanelUI>& row : Screen->GiftsUI) {
        // A hidden row shows no button, whatever the button's own flag says, so it is passed over.
        if (row->GetSceneObject().IsActiveSelf()) {
            EXPECT_FALSE(row->CollectButton->IsActiveSelf()) << row->Gift.Id;
        }
    }
    EXPECT_FALSE(Screen->NotificationMembers->IsActiveSelf());
}

}
