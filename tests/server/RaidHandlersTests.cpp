/*
 * Checks the clan raid, in which the members wear down a shared row of bosses whose health is
 * counted as 1.0 each. A raid is read with raid/get, and its Timestamp must accompany every
 * raid/result, which ties a report to the raid it was fought in. Reports are bounded per boss, per
 * day and per raid period, and the tests move the server clock to cross the last two.
 */
#include "ServerFixture.h"

#include "server/RaidHandlers.h"

namespace server {

namespace {

// Gives each test a clan of two members and one player outside it.
class RaidTest : public ServerFixture {
protected:
    void SetUp() override {
        leader = Login("raid-leader");
        member = Login("raid-member");
        outsider = Login("raid-outsider");
        clanId = PostJson("clans/create", {{"Name", "Raiders"}, {"Open", true}}, leader.Token)["Id"];
        // No invitation was sent: the clan is open, so accepting is enough to join.
        PostJson("clans/acceptInvite", {{"ClanId", clanId}, {"Id", member.Id}}, member.Token);
    }

    Json Raid(const Player& asker) { return PostJson("raid/get", {{"Id", clanId}}, asker.Token); }

    // Returns only the status, since most cases ask whether a report was accepted. Entry i of the
    // damage is the share of health taken from boss i.
    int Report(const Player& reporter, long long stamp, long long levels, const Json& damage) {
        return Post("raid/result", {{"Id", clanId}, {"Timestamp", stamp}, {"Levels", levels}, {"HP", damage}},
                    reporter.Token)
            .Status;
    }

    // Adds up what all members did to one boss. A member's list may be shorter than the boss
    // index, which counts as no damage.
    static double Boss(const Json& raid, std::size_t boss) {
        double total = 0;
        for (const Json& member : raid["Members"]) {
            total += boss < member["Bosses"].size() ? member["Bosses"][boss].get<double>() : 0.0;
        }
        return total;
    }

    Player leader;
    Player member;
    Player outsider;
    std::string clanId;
};

TEST_F(RaidTest, TheMembersShareEachBossesHealth) {
    Json raid = Raid(leader);
    const long long stamp = raid["Timestamp"];
    EXPECT_EQ(raid["Index"], 0);
    ASSERT_EQ(raid["Members"].size(), 2u);
    EXPECT_EQ(Raid(member)["Id"], raid["Id"]);

    EXPECT_EQ(Report(leader, stamp, 3, {0.6f}), 200);
    // 0.6 is gone already, so of this 0.7 only about 0.4 is counted; the 0.25 for the second boss
    // counts in full.
    EXPECT_EQ(Report(member, stamp, 2, {0.7f, 0.25f}), 200);
    Json after = Raid(member);
    EXPECT_EQ(after["Members"][0]["Levels"], 3);
    EXPECT_EQ(after["Members"][1]["Levels"], 2);
    // The second share only took what the first left, and the boss is dead even in the game's single precision.
    EXPECT_GE(static_cast<float>(after["Members"][0]["Bosses"][0].get<double>()) +
                  static_cast<float>(after["Members"][1]["Bosses"][0].get<double>()),
              1.0f);
    EXPECT_LT(Boss(after, 0), 1.001);
    EXPECT_NEAR(Boss(after, 1), 0.25, 1e-6);
    // A blow at a dead boss is accepted but adds nothing to the total.
    EXPECT_EQ(Report(leader, stamp, 0, {0.5f}), 200);
    EXPECT_LT(Boss(Raid(leader), 0), 1.001);
}

TEST_F(RaidTest, RefusesOutsidersOldRaidsAndBadDamage) {
    const long long stamp = Raid(leader)["Timestamp"];
    struct Case {
        const char* What;
        const Player* Who;
        long long Stamp;
        Json Damage;
        long long Levels;
        int Status;
    };
    // Each row spoils one thing and is valid otherwise, so the status belongs to the fault named.
    const std::vector<Case> cases = {
        {"an outsider", &outsider, stamp, {0.1}, 0, 403},
        {"an old raid", &member, stamp - 1, {0.1}, 0, 409},
        {"negative damage", &member, stamp, {-0.1}, 0, 400},
        {"damage that is not a number", &member, stamp, {"all"}, 0, 400},
        {"too many bosses", &member, stamp, Json(std::vector<double>(RaidHandlers::MostBosses + 1, 0.01)), 0, 400},
        {"too many levels", &member, stamp, Json::array(), RaidHandlers::MostLevelsInReport + 1, 400},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(Report(*refused.Who, refused.Stamp, refused.Levels, refused.Damage), refused.Status) << refused.What;
    }
    EXPECT_EQ(Post("raid/get", {{"Id", clanId}}, outsider.Token).Status, 403);
    // None of the refused reports left any damage behind.
    EXPECT_EQ(Boss(Raid(leader), 0), 0.0);
}

TEST_F(RaidTest, BattlesOfADayAreBoundedAndAWeekBringsTheNextRaid) {
    const long long stamp = Raid(leader)["Timestamp"];
    for (int battle = 0; battle < RaidHandlers::MostBattlesADay; ++battle) {
        ASSERT_EQ(Report(member, stamp, 0, {0.001}), 200);
    }
    EXPECT_EQ(Report(member, stamp, 0, {0.001}), 409);
    // A report of levels without damage is no battle, so it passes even after the day's battles
    // are used up.
    EXPECT_EQ(Report(member, stamp, 1, Json::array()), 200);
    _server->Clock().SetOffset(86400);
    EXPECT_EQ(Report(member, stamp, 0, {0.001}), 200);

    _server->Clock().SetOffset(RaidHandlers::RaidPeriod);
    Json next = Raid(member);
    EXPECT_EQ(next["Index"], 1);
    EXPECT_NE(next["Timestamp"], stamp);
    EXPECT_EQ(Boss(next, 0), 0.0);
    // The first raid's stamp is stale once the next raid has begun.
    EXPECT_EQ(Report(member, stamp, 0, {0.1}), 409);
}

}

}
