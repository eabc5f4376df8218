/*
 * Covers what clan members give one another and what they receive for it: daily donations and
 * their reward on the next server day, the gift chest, loot from bosses that members pass, gifts
 * from purchases, and the pass gift. The fixture replaces the balance values with small round
 * numbers, so that each expected amount can be worked out by hand. The tests act through the clan
 * component, and set saved records or player cards directly to stand for a new day or a member's
 * progress. A listing call comes before collecting, because it records the baselines that decide
 * what is offered.
 */
#include "ClanTestProfile.h"

namespace game {
namespace {

/// Two free donations of five a day, paid ones from 10 gems up by 5, each granting 3 gold; a ladder of 5 gold a
/// donation up to 10 and 2 gems a donation up to 30, then 100 gems; a gift chest of 100 points at level 1 and 150 at
/// level 2; loot of 7 gold, at most 3 new a listing.
class ClanDonationsTest : public ClanTestProfile {
protected:
    ClanDonationsTest() {
        Config->FeeFreeAttemps = 2;
        Config->FeeAttemps = 5;
        Config->FeeGemPriceStart = 10;
        Config->FeeGemPriceStep = 5;
        Config->FeeRewards = {New<GoldReward>(3)};
        Config->FeeProgress.MaxFeeCount = 30;
        Config->FeeProgress.Sectors = {{.ToCount = 10, .RewardPerFee = New<GoldReward>(5)},
                                       {.ToCount = 30, .RewardPerFee = New<GemsReward>(2)}};
        Config->FeeProgress.FinalReward = {New<GemsReward>(100)};
        // The index is the level: entry 1 is the target of 100 at level 1, and entry 2 the 150 at
        // level 2.
        Config->Gifts.PointsByLevel = {100, 100, 150};
        Config->Gifts.ChestRewards = {{.Level = 1, .Rewards = {New<GoldReward>(40)}},
                                      {.Level = 2, .Rewards = {New<GoldReward>(80)}}};
        Config->Gifts.LootPreffredCount = 10;
        Config->Gifts.LootMaxCount = 3;
        Config->Gifts.LootReward = {New<GoldReward>(7)};
        Config->Gifts.PurchasePreffredCount = 1;
        Config->Gifts.PurchaseRewardCollectTime = 86400;
        Config->Gifts.PurchaseRewards = {{.Tier = 1, .Rewards = {New<GemsReward>(1)}},
                                         {.Tier = 5, .Rewards = {New<GemsReward>(5)}},
                                         {.Tier = 10, .Rewards = {New<GemsReward>(10)}}};
    }

    /// The amount of the reward with that id among what a grant gave; 0 when none.
    static int AmountOf(const Ref<ReceivedRewards>& received, const std::string& id) {
        int amount = 0;
        // A refused call returns null, which is treated as an empty list, so the amount is 0 and
        // the test does not crash.
        for (const Ref<IReward>& reward : received ? received->GetList() : RewardList()) {
            if (reward->Id() == id) {
                amount += reward->Amount();
            }
        }
        return amount;
    }

    static int AmountOf(const RewardList& rewards, const std::string& id) {
        int amount = 0;
        for (const Ref<IReward>& reward : rewards) {
            if (reward->Id() == id) {
                amount += reward->Amount();
            }
        }
        return amount;
    }

    // Returns the saved record itself, so that a test can change it in place. An unknown id
    // throws, which stops the test at once instead of letting it edit nothing.
    ClanMember& MemberRecord(const std::string& id) {
        for (ClanMember& member : Saved().Members) {
            if (member.PlayfabId == id) {
                return member;
            }
        }
        throw std::runtime_error("no member " + id);
    }
};

TEST_F(ClanDonationsTest, TheDaysDonationsClimbThePriceLadderUpToTheMost) {
    JoinWith();
    SetGems(100);
    // Two are free, then the price is 10, 10 + 5 and 10 + 2 x 5. That makes 45 in all and leaves
    // 55 of the 100 gems.
    const std::vector<int> expectedCosts = {0, 0, 10, 15, 20};
    for (const int cost : expectedCosts) {
        const int before = Purse().Gems();
        const Ref<ReceivedRewards> received = Clan().MakeFee();
        ASSERT_TRUE(received);
        EXPECT_EQ(before - Purse().Gems(), cost);
        EXPECT_EQ(AmountOf(received, "Gold"), 3);
    }
    EXPECT_FALSE(Clan().MakeFee()) << "the sixth donation of a day is refused";
    EXPECT_EQ(Purse().Gems(), 55);
    EXPECT_EQ(Clan().GetMyMember()->FeeToday, 5);
    // A free donation reports its price as the number 0, and a paid one as text.
    EXPECT_EQ(Analytics->Sent("ClanContribute")[0]["Price"].AsInteger(), 0);
    EXPECT_EQ(Analytics->Sent("ClanContribute")[2]["Price"].AsText(), "10");
    ASSERT_TRUE(RunUntil([this] { return BodiesOf("clans/addfee").size() == 5; }))
        << "donations made in quick succession each reach the server";
    // Each request carries its own single donation, not the day's running total.
    EXPECT_EQ(BodiesOf("clans/addfee")[4]["Count"].AsInteger(), 1);
    EXPECT_EQ(BodiesOf("clans/addfee")[4]["ClanId"].AsText(), "c1");
}

TEST_F(ClanDonationsTest, APaidDonationWithoutTheGemsChangesNothing) {
    JoinWith();
    SetGems(5);
    // With both free donations used, the next one costs 10, which the 5 gems do not cover.
    Saved().FeeAttemps = 2;
    EXPECT_FALSE(Clan().MakeFee());
    EXPECT_EQ(Saved().FeeAttemps, 2);
    EXPECT_EQ(Purse().Gems(), 5);
    // The first donation day is still unset: a refused donation must not start the wait for the
    // next day's reward.
    EXPECT_EQ(Saved().FirstFeeDay, -1);
}

TEST_F(ClanDonationsTest, YesterdaysClanDonationsPayOnTheNextServerDayOnce) {
    ClanMember other = Member("a");
    other.FeeDay = 20;
    JoinWith({other});
    // The player's own record has to stand on day 20 as well, since the donation below takes its
    // day from there.
    Clan().GetMyMember()->FeeDay = 20;
    ASSERT_TRUE(Clan().MakeFee());
    EXPECT_EQ(Saved().FirstFeeDay, 20);
    EXPECT_FALSE(Clan().HasFeeRewardsToCollect()) << "not on the day of the first donation";

    Clan().ResetAttemps();
    // A member's record on day 21 shows that the server's day has moved on. The player's record is
    // still on day 20, so its one donation now counts as yesterday's: 14 + 1 = 15.
    MemberRecord("a").FeeDay = 21;
    MemberRecord("a").FeeYesterday = 14;
    EXPECT_EQ(Clan().FeeYesterday(), 15);
    ASSERT_TRUE(Clan().HasFeeRewardsToCollect());
    const Ref<ReceivedRewards> received = Clan().CollectFeeRewards();
    // Of the 15 donations, 10 pay 5 gold each and the remaining 5 pay 2 gems each.
    EXPECT_EQ(AmountOf(received, "Gold"), 50);
    EXPECT_EQ(AmountOf(received, "Gems"), 10);
    EXPECT_FALSE(Clan().HasFeeRewardsToCollect());
    EXPECT_FALSE(Clan().CollectFeeRewards());
    EXPECT_EQ(Analytics->Sent("ClanFeeRewardCollect")[0]["FeeCount"].AsInteger(), 15);
}

TEST_F(ClanDonationsTest, TheDonationLadderPaysEachReachedSectorAndTheFinalRewardAtTheEnd) {
    struct Case {
        int Count;
        int Gold;
        int Gems;
    };
    // The steps around the limits: 11 adds the first 2 gems, 30 gives 20 x 2 plus the final 100,
    // and 40 is past the most that counts and pays the same as 30.
    const Case cases[] = {{0, 0, 0}, {10, 50, 0}, {11, 50, 2}, {15, 50, 10}, {30, 50, 140}, {40, 50, 140}};
    for (const Case& entry : cases) {
        const RewardList rewards = Clan().GetFeeRewardsForCount(entry.Count);
        EXPECT_EQ(AmountOf(rewards, "Gold"), entry.Gold) << entry.Count;
        EXPECT_EQ(AmountOf(rewards, "Gems"), entry.Gems) << entry.Count;
    }
}

TEST_F(ClanDonationsTest, AChestTargetFixedAtItsFirstPointsHoldsThroughALevelUp) {
    Clan().AddGiftPoints(50);
    EXPECT_EQ(Saved().GiftPoints, 0) << "outside a clan gift points are ignored";
    JoinWith();
    Clan().AddGiftPoints(50);
    EXPECT_EQ(Clan().GiftChestPoints(), 100);
    Clan().UpdateClanPoints(2, 500);
    // Level 2 has a target of 150, but the 100 was fixed with the first points and holds until
    // this chest is taken, so a level-up does not move the goal away.
    EXPECT_EQ(Clan().GiftChestPoints(), 100);
    Clan().AddGiftPoints(80);
    ASSERT_TRUE(Clan().CanCollectGiftChest());
    const Ref<ReceivedRewards> received = Clan().CollectGiftChest();
    EXPECT_EQ(AmountOf(received, "Gold"), 80) << "the chest of the clan's level";
    // 50 + 80 = 130 points less the 100 for the chest leave 30. They open the next chest, whose
    // target is fixed at level 2's 150.
    EXPECT_EQ(Clan().GiftProgress(), 30);
    EXPECT_EQ(Clan().GiftChestPoints(), 150);
    EXPECT_FALSE(Clan().CollectGiftChest());
}

TEST_F(ClanDonationsTest, OldProfilesGetTheirChestTargetFixedOnUpdate) {
    JoinWith();
    Saved().GiftPoints = 20;
    // Points with a target of 0 are the state of a profile that never had its target fixed; the
    // update sets it from the clan's level.
    Saved().GiftChestPoints = 0;
    Clan().UpdateVersion("1.0", "1.1");
    EXPECT_EQ(Saved().GiftChestPoints, 100);
}

TEST_F(ClanDonationsTest, BossLevelsPassedSinceAMemberWasFirstSeenBecomeLoot) {
    JoinWith({Member("a")});
    SetCard("a", "Ann", 12);
    EXPECT_FALSE(Clan().GetClanLoot(nullptr)) << "the first sight sets the baseline";
    // The first entry of Loots is the level at which the member was first seen. Only bosses above
    // it count, so nothing is owed for what was passed before.
    EXPECT_EQ(MemberRecord("a").Loots, std::vector<std::int32_t>{12});
    SetCard("a", "Ann", 21);
    // Passing null asks only whether there is loot to take. The listing below still finds the same
    // two entries, so asking neither takes loot nor adds it twice.
    EXPECT_TRUE(Clan().GetClanLoot(nullptr));
    std::vector<ClanLoot> loot;
    EXPECT_TRUE(Clan().GetClanLoot(&loot));
    ASSERT_EQ(loot.size(), 2u);
    // Bosses stand at every fifth level, so going from 12 to 21 passes 15 and 20, worth 7 gold
    // each.
    EXPECT_EQ(loot[0].Level, 15);
    EXPECT_EQ(loot[1].Level, 20);
    EXPECT_EQ(loot[0].Sender, "a");

    const Ref<ReceivedRewards> received = Clan().CollectAllLoot();
    EXPECT_EQ(AmountOf(received, "Gold"), 14);
    EXPECT_FALSE(Clan().GetClanLoot(nullptr));
    // This entry was listed before the loot was taken and is out of date, so the refusal comes
    // from the saved record and not from the entry.
    EXPECT_FALSE(Clan().CollectLoot(loot[0])) << "taken loot gives nothing again";
}

TEST_F(ClanDonationsTest, LootPastTheListingsMostIsForfeited) {
    JoinWith({Member("a")});
    SetCard("a", "Ann", 1);
    Clan().GetClanLoot(nullptr);
    SetCard("a", "Ann", 27);
    std::vector<ClanLoot> loot;
    Clan().GetClanLoot(&loot);
    ASSERT_EQ(loot.size(), 3u);
    for (const ClanLoot& entry : loot) {
        EXPECT_FALSE(entry.Collected);
    }
    // Levels 1 to 27 pass five bosses: 5, 10, 15, 20 and 25. After the baseline 1, Loots keeps the
    // levels already settled. Only three may be new in a listing, so 20 and 25 are entered as
    // settled at once, and 5, 10 and 15 stay open.
    EXPECT_EQ(MemberRecord("a").Loots, (std::vector<std::int32_t>{1, 20, 25}));
    std::vector<ClanLoot> again;
    Clan().GetClanLoot(&again);
    EXPECT_EQ(std::ranges::count(again, false, &ClanLoot::Collected), 3) << "forfeited loot is never shown";
}

TEST_F(ClanDonationsTest, AGiftIsOfferedOnlyFromItsSendersCutOffAndPaysItsTier) {
    ClanMember known = Member("a");
    // The first entry is the cut-off: gifts from this sender count only if they are later. Member
    // b has none, so the listing sets it to the present and b's gift from 10 seconds ago falls
    // before it. The stranger is not a member and has no record to check against.
    known.Gifts = {Now - 100};
    JoinWith({known, Member("b")});
    const std::vector<ClanGift> fromServer = {{.Timestamp = Now - 200, .Tier = 5, .Sender = "a"},
                                              {.Timestamp = Now - 50, .Tier = 5, .Sender = "a"},
                                              {.Timestamp = Now - 10, .Tier = 11, .Sender = "b"},
                                              {.Timestamp = Now - 10, .Tier = 1, .Sender = "stranger"}};
    std::vector<ClanGift> gifts;
    EXPECT_TRUE(Clan().GetClanGifts(fromServer, &gifts));
    ASSERT_EQ(gifts.size(), 1u) << "the older gift of a and every gift of b, first seen now, are not offered";
    EXPECT_EQ(gifts[0].Timestamp, Now - 50);
    const Ref<ReceivedRewards> received = Clan().CollectGift(gifts[0]);
    EXPECT_EQ(AmountOf(received, "Gems"), 1) << "tier 5 takes the entry below it";
    EXPECT_FALSE(Clan().GetClanGifts(fromServer, nullptr));
    // Taking the gift is recorded with its sender, so neither a new listing of the same server
    // data nor the old entry pays again.
    EXPECT_FALSE(Clan().CollectGift(gifts[0]));
}

TEST_F(ClanDonationsTest, PurchaseTiersTakeTheLastEntryStrictlyBelow) {
    const ClanConfig::GiftsConfig& gifts = Config->Gifts;
    EXPECT_EQ(gifts.GetPurchaseRewards(5)->Tier, 1);
    EXPECT_EQ(gifts.GetPurchaseRewards(11)->Tier, 10);
    // No entry lies below tier 1, so the first one is used and the purchase still has a reward.
    EXPECT_EQ(gifts.GetPurchaseRewards(1)->Tier, 1);
}

TEST_F(ClanDonationsTest, ClaimingThePassGiftGrantsItsGemsOnceAndClaimsTheOlderOnes) {
    JoinWith();
    // With an amount of 0 there is nothing to claim, and the call returns null.
    EXPECT_FALSE(Clan().GetPassReward(Now + 30, 0));
    const Ref<ReceivedRewards> received = Clan().GetPassReward(Now + 30, 3);
    EXPECT_EQ(AmountOf(received, "Gems"), 20);
    EXPECT_EQ(Saved().PassId, Now + 30);
    const ClanMessage::Reader reader{.PlayerId = "me", .PassId = Saved().PassId, .HelpAmount = 3};
    // The claim stored its own stamp as PassId. This message is 20 seconds older and so not above
    // it, which makes it common: one claim settles the earlier pass gifts too.
    const ClanMessage older{.Timestamp = Now + 10, .Type = ClanMessageType::Pass, .Sender = "a"};
    EXPECT_EQ(ClanMessage::GetPriority(older, reader), ClanMessage::Priority::Common);
}

}
}
