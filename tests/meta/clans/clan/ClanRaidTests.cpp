/*
 * Checks the clan raid: syncing with the server, reporting own results, battle outcomes, rewards,
 * the badge, standings and the kill mail. Tests seed the saved raid record or a "raid/get" reply,
 * call the clan component, and compare the record, the drops and the bodies that reached the
 * loopback peer. In the record, Bosses and Levels hold the clan's progress, while MyBosses and
 * MyLevels hold the player's part still to be reported. Sending empties that pending part, and a
 * failed report puts it back, so tests that look at a report must run frames first.
 */
#include "ClanTestProfile.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/Unit.h"
#include "meta/shop/WalletPrices.h"

namespace game {
namespace {

class ClanRaidTest : public ClanTestProfile {
protected:
    /// A "raid/get" answer of that instance with members' path levels and boss shares.
    static std::string RaidAnswer(const std::string& id, int timestamp, const std::string& members) {
        // The members argument is pasted in as it is, so it has to be a complete JSON array. Index
        // stays 0 because the fixture configures a single raid.
        return Ok(R"({"Id": ")" + id + R"(", "Index": 0, "Timestamp": )" + std::to_string(timestamp) +
                  R"(, "Members": )" + members + "}");
    }

    // Starts a sync and runs frames until its callback has fired, then returns the success flag.
    // If no answer comes, the expectation fails and the result is false.
    bool Sync() {
        bool done = false;
        bool result = false;
        Clan().SyncRaid([&](bool success) {
            done = true;
            result = success;
        });
        // EXPECT rather than ASSERT, because gtest's fatal checks can't be used in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([&done] { return done; }));
        return result;
    }

    static int Gold(const std::vector<Ref<IDroppedReward>>& drops) {
        int gold = 0;
        for (const Ref<IDroppedReward>& drop : drops) {
            // A drop need not be a reward of the IReward kind, so the cast may give null; such
            // drops and those of other kinds are left out of the sum.
            if (const auto* reward = dynamic_cast<const IReward*>(drop.Get()); reward && reward->Id() == "Gold") {
                gold += reward->Amount();
            }
        }
        return gold;
    }
};

TEST_F(ClanRaidTest, TheFirstSyncOfARaidInProgressGivesNoMailsForEarlierKillsAndSkipsPassedRewards) {
    JoinWith({Member("a")});
    // Boss 0 has a share of 1.0 and is already dead, boss 1 is at a quarter, and the path stands
    // at 12 before the player has done anything.
    Peer.Reply =
        RaidAnswer("r1", 500, R"([{"Id": "a", "Bosses": [1.0, 0.25], "Levels": 12}, {"Id": "me", "Levels": 0}])");
    ASSERT_TRUE(Sync());
    const ClanComponent::RaidInfo& raid = Clan().Raid();
    EXPECT_EQ(raid.Id, "r1");
    EXPECT_EQ(raid.Levels, 12);
    EXPECT_EQ(raid.SeenLevels, 12);
    // The rewards at 5 and 10 lie at or below level 12 and are marked as taken; the one at 30 is
    // still ahead and stays open.
    EXPECT_EQ(raid.Rewards, (std::vector<std::int32_t>{5, 10}));
    EXPECT_EQ(raid.Chests, std::vector<std::int32_t>{0});
    EXPECT_EQ(raid.Mails, std::vector<std::int32_t>{0});
    EXPECT_FLOAT_EQ(raid.Bosses[1], 0.25f);
    EXPECT_TRUE(MailsFrom("mail_ui.team").empty());
    EXPECT_FALSE(Clan().OpenRaidChest(0)) << "a boss killed before the player took part leaves no chest";

    Peer.Reply = RaidAnswer(
        "r1", 500,
        R"([{"Id": "a", "Bosses": [1.0, 0.5], "Levels": 12}, {"Id": "me", "Bosses": [0, 0.6], "Levels": 3}])");
    ASSERT_TRUE(Sync());
    ASSERT_EQ(MailsFrom("mail_ui.team").size(), 1u) << "a kill seen in the same instance is mailed";
    const Ref<MailboxComponent::Mail> mail = MailsFrom("mail_ui.team")[0];
    EXPECT_EQ(mail->Rewards.at(0).Id, "RaidBoss");
    EXPECT_EQ(mail->Rewards.at(0).Payload, "1");
    const std::optional<ClanComponent::RaidMailRewardProvider::TextInfo> text =
        ClanComponent::RaidMailRewardProvider::ReadText(mail->Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Boss, "enemy.b");
    // Players are listed by share, largest first, so "me" with 60 comes before "a" although the
    // server listed "a" first. The percentages are raw shares and may sum to more than 100.
    EXPECT_EQ(text->Ids, (std::vector<std::string>{"me", "a"}));
    EXPECT_EQ(text->Percent, (std::vector<std::int32_t>{60, 50}));
    EXPECT_TRUE(Clan().OpenRaidChest(1));
    EXPECT_FALSE(Clan().OpenRaidChest(1));
    // The peer still gives the same reply, so boss 1 arrives dead again; the record of mailed
    // kills has to stop a second mail.
    ASSERT_TRUE(Sync());
    EXPECT_EQ(MailsFrom("mail_ui.team").size(), 1u) << "each kill is handled once";
}

TEST_F(ClanRaidTest, ANewInstanceStartsAFreshRecordThatKeepsTodaysBattles) {
    JoinWith();
    Saved().Raid.Id = "r1";
    Saved().Raid.Attemps = 2;
    Saved().Raid.MyBosses = {0.3f};
    // The id is the same but the timestamp is not, and that alone makes it a new instance. The 0.3
    // of pending damage belongs to the old one and must not be reported to the new.
    Peer.Reply = RaidAnswer("r1", 900, R"([{"Id": "me", "Levels": 0}])");
    ASSERT_TRUE(Sync());
    EXPECT_EQ(Clan().Raid().Timestamp, 900);
    EXPECT_EQ(Clan().Raid().Attemps, 2);
    EXPECT_TRUE(BodiesOf("raid/result").empty()) << "results of the old instance are dropped";
}

TEST_F(ClanRaidTest, AFailedReportIsMergedBackUnlessTheInstanceWasReplaced) {
    JoinWith();
    Saved().Raid.Id = "r1";
    Saved().Raid.Timestamp = 500;
    Saved().Raid.MyBosses = {0.5f};
    Saved().Raid.MyLevels = 4;
    Peer.Reply = ServerError();
    Clan().SendRaidResults();
    // The pending part is taken out as soon as the report leaves, so results earned while it is on
    // its way are not sent twice.
    EXPECT_EQ(Clan().Raid().MyLevels, 0);
    // The reply is an error, so the 4 levels are added back to the record; their return is the
    // sign that it was handled.
    ASSERT_TRUE(RunUntil([this] { return Clan().Raid().MyLevels == 4; }));
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_FLOAT_EQ(Clan().Raid().MyBosses[0], 0.5f);
    const engine::Json body = BodiesOf("raid/result").at(0);
    EXPECT_EQ(body["Levels"].AsInteger(), 4);
    EXPECT_EQ(body["Timestamp"].AsInteger(), 500);

    Clan().SendRaidResults();
    // Replaces the record while the second report, carrying the restored 4 levels, is still
    // unanswered.
    Saved().Raid = ClanComponent::RaidInfo(0, 1);
    // Waits for the logged error because nothing in the record is meant to change here, so there
    // is no state to wait for.
    ASSERT_TRUE(RunUntil([this] { return TakeError("HTTP status 500"); }));
    EXPECT_EQ(BodiesOf("raid/result").size(), 2u);
    EXPECT_EQ(Clan().Raid().MyLevels, 0) << "the failed report of a replaced instance is dropped";
}

TEST_F(ClanRaidTest, ACompletedPathTakesNoMoreLevelsButStillTakesDamage) {
    JoinWith();
    // 60 is the full length of the configured path, so the 3 pending levels have nowhere to go:
    // they are cleared and no request is sent.
    Saved().Raid.Levels = 60;
    Saved().Raid.MyLevels = 3;
    Clan().SendRaidResults();
    EXPECT_TRUE(BodiesOf("raid/result").empty());
    RunFrames();
    EXPECT_EQ(Clan().Raid().MyLevels, 0);
    Saved().Raid.MyBosses = {0, 0.2f};
    Clan().SendRaidResults();
    ASSERT_TRUE(RunUntil([this] { return BodiesOf("raid/result").size() == 1; }));
    // Also proves that the levels were not sent earlier, since such a report would stand first
    // with Levels 3.
    EXPECT_EQ(BodiesOf("raid/result")[0]["Levels"].AsInteger(), 0);
    // HP is indexed by boss, so damage to boss 1 needs a leading entry for boss 0.
    EXPECT_EQ(BodiesOf("raid/result")[0]["HP"].Size(), 2u);
}

TEST_F(ClanRaidTest, AWonBattleFinishesTheBossAndPaysForWhatWasLeft) {
    JoinWith();
    Saved().Raid.Bosses = {0.5f};
    StartBattle();
    // No boss unit is created: a win counts as the whole remaining share, here 0.5, whatever units
    // stand in the battle.
    TheStats().Result = BattleStats::Results::Win;
    const std::vector<Ref<IDroppedReward>> drops = Clan().OnEndLevel(0, MakeEnemy(), TheBattle());
    // 100 gold from LoseRewards plus 10 for each of the 50 percent taken, 600 in all.
    EXPECT_EQ(Gold(drops), 100 + 10 * 50);
    EXPECT_FLOAT_EQ(Clan().Raid().Bosses[0], 1.0f);
    EXPECT_FLOAT_EQ(Clan().Raid().MyBosses[0], 0.0f) << "reported at once";
    ASSERT_TRUE(RunUntil([this] { return BodiesOf("raid/result").size() == 1; }));
    // The server gets only what this battle added, 0.5, not the boss's total of 1.0.
    EXPECT_NEAR(BodiesOf("raid/result")[0]["HP"].At(0).AsReal(), 0.5, 1e-6);
    ASSERT_EQ(Analytics->Sent("ClanRaidBossComplete").size(), 1u);
    EXPECT_EQ(Analytics->Sent("ClanRaidBossComplete")[0]["BossLoseHP"].AsInteger(), 50);
}

TEST_F(ClanRaidTest, ALostBattleCountsTheHealthTheBossLost) {
    JoinWith();
    Saved().Raid.Bosses = {0, 0.5f};
    StartBattle();
    const Ref<EnemyConfig> kind = MakeEnemy(R"({"Type": "Boss", "Stats": {"Health": 100}})");
    Unit& boss = *TheBattle().CreateUnit(*kind, {3, 0});
    // The boss keeps 25 of 100 health, so its total loss is 0.75. It had lost 0.5 before, which
    // leaves 0.25 for this battle and 100 + 10 * 25 = 350 gold.
    Hit(boss, 75);
    TheStats().Result = BattleStats::Results::Lose;
    const std::vector<Ref<IDroppedReward>> drops = Clan().OnEndLevel(1, kind, TheBattle());
    EXPECT_FLOAT_EQ(Clan().Raid().Bosses[1], 0.75f);
    EXPECT_EQ(Gold(drops), 100 + 10 * 25);
    ASSERT_TRUE(RunUntil([this] { return BodiesOf("raid/result").size() == 1; }));
    EXPECT_NEAR(BodiesOf("raid/result")[0]["HP"].At(1).AsReal(), 0.25, 1e-6);
}

TEST_F(ClanRaidTest, ABattleWithoutAResultChangesNothing) {
    JoinWith();
    StartBattle();
    const std::vector<Ref<IDroppedReward>> drops = Clan().OnEndLevel(2, MakeEnemy(), TheBattle());
    // The fixed 100 gold is still paid; the part per percent is missing because no damage is
    // counted.
    EXPECT_EQ(Gold(drops), 100);
    EXPECT_FLOAT_EQ(Clan().Raid().Bosses[2], 0.0f);
}

TEST_F(ClanRaidTest, APaidBattleThatCannotBePaidDoesNotStart) {
    JoinWith();
    Raid->PaidAttempPrice = Assets::Parse<IPrice>(R"({"$type": "GemsPrice", "Amount": 30})");
    SetGems(10);
    // Both free battles are used, so the next one costs 30 gems. With 10 in the purse the start is
    // refused before a battle is counted or a gem is taken.
    Saved().Raid.Attemps = 2;
    EXPECT_FALSE(Clan().StartRaidBattle(0));
    EXPECT_EQ(Clan().Raid().Attemps, 2);
    EXPECT_EQ(Purse().Gems(), 10);
}

TEST_F(ClanRaidTest, PathRewardsAndChestsAreTakenOnceAndOnlyWhenReached) {
    JoinWith();
    Saved().Raid.Levels = 7;
    // At level 7 the reward at 10 exists but is not reached, and 6 is passed but has no reward;
    // both are refused.
    EXPECT_FALSE(Clan().CollectRaidReward(10));
    EXPECT_FALSE(Clan().CollectRaidReward(6)) << "no reward stands at 6";
    EXPECT_TRUE(Clan().CollectRaidReward(5));
    EXPECT_FALSE(Clan().CollectRaidReward(5));
    Saved().Raid.Bosses = {1.0f, 1.0f, 1.0f};
    // The chest is chosen by position: index 2 is the last stage and gives 5000, while earlier
    // bosses give the common 1000.
    const Ref<ReceivedRewards> chest = Clan().OpenRaidChest(2);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->GetList().at(0)->Amount(), 5000) << "the last boss gives the last boss's chest";
    EXPECT_EQ(Clan().OpenRaidChest(0)->GetList().at(0)->Amount(), 1000);
}

// Each step switches on one reason for the badge and then uses it up, so a true result can be
// traced to a single cause.
TEST_F(ClanRaidTest, TheBadgeShowsAFreeBattleAChestOrAPathReward) {
    JoinWith();
    EXPECT_TRUE(Clan().RaidNotification()) << "a free battle against the first boss";
    Saved().Raid.Attemps = 2;
    EXPECT_FALSE(Clan().RaidNotification());
    Saved().Raid.Bosses = {1.0f};
    EXPECT_TRUE(Clan().RaidNotification()) << "a chest to open";
    Saved().Raid.Chests = {0};
    Saved().Raid.Levels = 5;
    EXPECT_TRUE(Clan().RaidNotification()) << "a path reward to collect";
    Saved().Raid.Rewards = {5};
    EXPECT_FALSE(Clan().RaidNotification());
    Saved().Raid.Attemps = 0;
    // Battles are free again, but boss 0 is dead and boss 1 unlocks only at level 15, while the
    // path stands at 5.
    EXPECT_FALSE(Clan().RaidNotification()) << "every open boss is dead";
}

TEST_F(ClanRaidTest, StandingsSumBossesAndPathLevels) {
    Raid->BossScoreMulitplayer = 5;
    Raid->LevelsScoreMulitplayer = 10;
    JoinWith();
    Saved().Raid.Members = {{.Id = "a", .Bosses = {0.5f, 0.1f}, .Levels = 2},
                            {.Id = "b", .Bosses = {1.0f}, .Levels = 0}};
    const std::vector<LeaderboardRequests::LeaderboardEntry> rows = Clan().GetRaidLeaderboard();
    ASSERT_EQ(rows.size(), 2u);
    // Shares count as percent: "b" gets 100 * 5 = 500, and "a" gets (50 + 10) * 5 + 2 * 10 = 320.
    // Rows are sorted by score, with places from zero.
    EXPECT_EQ(rows[0].Score, 500);
    EXPECT_EQ(rows[0].Place, 0);
    EXPECT_EQ(rows[1].Score, 320);
    EXPECT_EQ(rows[1].Place, 1);
}

TEST_F(ClanRaidTest, TheKillMailNamesOnlyThePlayersWhoseNamesAreKnown) {
    SetCard("A", "Ann");
    SetCard("C", "Cid");
    ClanComponent::RaidMailRewardProvider provider;
    const std::string text = R"({"Boss": "enemy.b", "Ids": ["A", "B", "C"], "Percent": [50, 30, 20]})";
    // "B" has no card, so its line is left out and the numbering closes up: Cid is third in the
    // mail's list but printed as 2.
    const std::string lines = Format("{0}. {1}: {2}%\n", 1, "Ann", 50) + Format("{0}. {1}: {2}%\n", 2, "Cid", 20);
    EXPECT_EQ(provider.GetText(text, "0"), Localized("raid.mail.text_leaders", Localized("enemy.b"), lines));
    EXPECT_EQ(provider.GetText("not json", "0"), Localized("raid.mail.text"));
    EXPECT_EQ(provider.FormatScore(45), "45%");
    const std::optional<ILeaderboardMailProvider::Rows> rows = provider.GetLeaderboard(text, "0");
    ASSERT_TRUE(rows);
    // Unlike the text, the board keeps the row of the player whose name is unknown.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[2].Score, 20);
    // An empty id list gives no board at all rather than one without rows.
    EXPECT_FALSE(provider.GetLeaderboard(R"({"Boss": "x", "Ids": []})", "0"));
}

TEST_F(ClanRaidTest, TheKillMailPaysTheRewardsOfItsBoss) {
    Ref<RewardsList> first = New<RewardsList>();
    first->Rewards = {New<GemsReward>(20)};
    Ref<RewardsList> second = New<RewardsList>();
    second->Rewards = {New<GemsReward>(30)};
    Raid->KillBossMailRewards = {first, second};
    ClanComponent::RaidMailRewardProvider provider;
    // The payload is the boss's index as text, so "1" selects the second list. Text that is not a
    // number falls back to index 0 and pays 20.
    EXPECT_EQ(provider.GetRewards("1", false).at(0)->Amount(), 30);
    EXPECT_EQ(provider.GetRewards("7", false).at(0)->Amount(), 30) << "clamped to the last boss";
    EXPECT_EQ(provider.GetRewards("nothing", false).at(0)->Amount(), 20);
}

}
}
