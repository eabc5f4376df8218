/*
 * Checks what a player gets back when a frontier launch ends with something unspent or unclaimed.
 * The first main menu after the end turns the leftovers into one mail whose payload holds amounts
 * and indices, not the rewards themselves. The provider later turns that payload into rewards by
 * looking the indices up in the configuration, so both halves are tested, including a payload that
 * no longer fits the configuration.
 */
#include "meta/events/frontier/FrontierFixture.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/events/frontier/menu/FrontierCompensationProvider.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {
namespace {

/// The frontier mails of the profile.
std::vector<Ref<MailboxComponent::Mail>> FrontierMails(PlayerProfile& profile) {
    std::vector<Ref<MailboxComponent::Mail>> mails;
    for (const Ref<MailboxComponent::Mail>& mail : profile.Mailbox().Mails()) {
        // The mailbox is shared by the whole profile, so the header tells the frontier's mails
        // from others.
        if (mail->Header == "frontier.mail.header") {
            mails.push_back(mail);
        }
    }
    return mails;
}

class FrontierCompensationTest : public FrontierTest {
protected:
    /// Moves past the launch's end and lets the main menu finish it.
    void EndLaunch() {
        // One second past the launch's length, so the end second itself plays no part.
        SetClock(Start + Week + 1);
        Profile->BeforeMainMenuLoaded();
    }
};

TEST_F(FrontierCompensationTest, UnspentUpgradeCoinsComeBackAsGems) {
    StartLaunch();
    Frontier().Skills().AddCoin(12);
    EndLaunch();
    const std::vector<Ref<MailboxComponent::Mail>> mails = FrontierMails(*Profile);
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "FrontierCompensation");
    const FrontierCompensationProvider::Data data =
        FrontierCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload);
    // 12 coins at 5 gems each. The coins are also taken away, so they cannot be paid out a second
    // time.
    EXPECT_EQ(data.Gems, 60);
    EXPECT_EQ(Frontier().Skills().Coin(), 0);
    const RewardList rewards = FrontierCompensationProvider().GetRewards(mails[0]->Rewards[0].Payload, true);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Id(), GemsReward(1).Id());
    EXPECT_EQ(rewards[0]->Amount(), 60);
}

TEST_F(FrontierCompensationTest, AnEndWithNothingLeftSendsNoMail) {
    StartLaunch();
    EndLaunch();
    EXPECT_TRUE(FrontierMails(*Profile).empty());
}

TEST_F(FrontierCompensationTest, OnlyOwnedPassTracksAndEarnedExtrasAreMailed) {
    MakePass(2);
    Event->BattlePass->ExtraReward = New<GoldReward>(5);
    Event->BattlePass->ExtraStepLevels = 1;
    StartLaunch();
    // The pass has two rows, so levels 3 and 4 lie beyond it. With one level per extra step that
    // makes two extra rewards.
    Frontier().State().CompletedLevel = 4;
    // Row 1 is claimed before the end, so only row 2 may be left in the free list.
    Frontier().BattlePass().Collect(1, BattlePassRewardType::Free);
    EndLaunch();
    const std::vector<Ref<MailboxComponent::Mail>> mails = FrontierMails(*Profile);
    ASSERT_EQ(mails.size(), 1u);
    const FrontierCompensationProvider::Data data =
        FrontierCompensationProvider::Data::FromJson(mails[0]->Rewards[0].Payload);
    EXPECT_EQ(data.BpFree, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(data.BpPrem.empty()) << "no premium pass";
    EXPECT_TRUE(data.BpPrem2.empty());
    EXPECT_EQ(data.BpExtra, 2);
    const RewardList rewards = FrontierCompensationProvider().GetRewards(mails[0]->Rewards[0].Payload, true);
    // The extra count is unfolded into separate rewards of 5 and is not merged into one of 10.
    ASSERT_EQ(rewards.size(), 3u) << "row 2's free reward, then the extra reward twice";
    EXPECT_EQ(rewards[0]->Amount(), 20);
    EXPECT_EQ(rewards[1]->Amount(), 5);
    EXPECT_EQ(rewards[2]->Amount(), 5);
}

TEST_F(FrontierCompensationTest, IndicesTheConfigurationNoLongerHasAreSkipped) {
    StartLaunch();
    // The payload mixes indices past the end, a negative one and an extra count for which this
    // test sets up no reward. Each entry has to be dropped without stopping the rest.
    const RewardList rewards = FrontierCompensationProvider().GetRewards(
        R"({"Gems":0,"Treasury":[7],"Competition":[-1],"BpFree":[9],"BpExtra":1})", true);
    EXPECT_TRUE(rewards.empty());
}

}
}
