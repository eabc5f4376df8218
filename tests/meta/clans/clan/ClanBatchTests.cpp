/*
 * Follows clan points and coins from AddPoints and AddCoins to the requests that reach the test
 * server. Adding sends a batch at once unless one is in flight; what is earned meanwhile waits for
 * the next batch. The tests therefore join a clan and choose the server's reply before they add
 * anything, run frames until the request has settled, and then compare the request bodies with
 * what the profile still holds.
 */
#include "ClanTestProfile.h"

namespace game {
namespace {

using ClanBatchTest = ClanTestProfile;

TEST_F(ClanBatchTest, PointsEarnedWhileABatchIsInFlightGoInTheNextBatchUnderALaterStamp) {
    JoinWith();
    Clan().AddPoints(10);
    EXPECT_TRUE(Clan().SendPointsInProgress);
    Clan().AddPoints(5);
    // MyPoints counts only what is not yet sent: the first 10 left it with the batch, and the 5
    // wait there.
    EXPECT_EQ(Clan().MyPoints(), 5) << "nothing more is sent while a batch is in flight";
    ASSERT_TRUE(RunUntil([this] { return BodiesOf("clans/addpoints").size() == 2; }));
    const std::vector<engine::Json> bodies = BodiesOf("clans/addpoints");
    EXPECT_EQ(bodies[0]["ClanId"].AsText(), "c1");
    EXPECT_EQ(bodies[0]["PlayerId"].AsText(), "me");
    EXPECT_EQ(bodies[0]["Points"].AsInteger(), 10);
    EXPECT_EQ(bodies[0]["Config"]["PointsStep"].AsInteger(), 250);
    EXPECT_EQ(bodies[1]["Points"].AsInteger(), 5);
    // The stamp is exactly one higher, so two batches can be told apart even when they are made
    // within the same second.
    EXPECT_EQ(bodies[1]["Timestamp"].AsInteger(), bodies[0]["Timestamp"].AsInteger() + 1);
    EXPECT_EQ(Clan().GetMyMember()->Points, 15);
}

TEST_F(ClanBatchTest, AFailedBatchIsMergedAndResentUnderTheSameStamp) {
    JoinWith();
    Peer.Reply = ServerError();
    Clan().AddPoints(10);
    ASSERT_TRUE(RunUntil([this] { return !Clan().SendPointsInProgress; }));
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_EQ(Clan().MyPoints(), 10);
    Peer.Reply = Ok("{}");
    Clan().AddPoints(3);
    ASSERT_TRUE(RunUntil([this] { return !Clan().SendPointsInProgress; }));
    const std::vector<engine::Json> bodies = BodiesOf("clans/addpoints");
    // More than one retry may have gone out by now, so the checks below use the first and the last
    // body and not fixed positions.
    ASSERT_GE(bodies.size(), 2u);
    EXPECT_EQ(bodies.back()["Points"].AsInteger(), 13);
    EXPECT_EQ(bodies.back()["Timestamp"].AsInteger(), bodies.front()["Timestamp"].AsInteger());
    EXPECT_EQ(Clan().MyPoints(), 0);
}

TEST_F(ClanBatchTest, PointsAndCoinsOutsideAClanAreNotKept) {
    Clan().AddPoints(10);
    Clan().AddCoins(10);
    EXPECT_EQ(Clan().MyPoints(), 0);
    EXPECT_EQ(Saved().Coins, 0);
    EXPECT_EQ(Saved().PointsTimestmap, 0);
    // A few frames and a poll give a stray request the time to arrive; without them the empty list
    // would prove nothing.
    RunFrames(3);
    Peer.Poll();
    EXPECT_TRUE(BodiesOf("clans/addpoints").empty());
}

TEST_F(ClanBatchTest, CoinsGoWithTheRunningCascadeSeason) {
    JoinWith();
    Clan().AddCoins(0);
    EXPECT_FALSE(Clan().SendCoinsInProgress) << "nothing to send";
    Clan().AddCoins(7);
    ASSERT_TRUE(RunUntil([this] { return !Clan().SendCoinsInProgress; }));
    const std::vector<engine::Json> bodies = BodiesOf("clans/addcoins");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["Coins"].AsInteger(), 7);
    EXPECT_EQ(bodies[0]["Season"].AsInteger(), Profile->CascadeSeason().AvailableNum());
    EXPECT_EQ(bodies[0]["Timestamp"].AsInteger(), TimeComponent::TimestampWithUtcOffset());
}

TEST_F(ClanBatchTest, ABatchOfAClanLeftMeanwhileIsDropped) {
    JoinWith();
    Peer.Reply = ServerError();
    Clan().AddPoints(10);
    // The player changes clans while the batch is still in flight, so its failure arrives in c2.
    // In the same clan the 10 points would return to MyPoints for a resend.
    Clan().Leave(false);
    Clan().Join(ClanRecord("c2"), Member("me"), "ClanUI");
    ASSERT_TRUE(RunUntil([this] { return !Clan().SendPointsInProgress; }));
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_EQ(Clan().MyPoints(), 0) << "the first clan's points do not go to the second";
}

}
}
