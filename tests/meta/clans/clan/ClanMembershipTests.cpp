/*
 * Checks how the player's clan state changes through joining, founding, leaving, member refreshes,
 * donations, the daily reset and the season contest. The tests start from the fixture's profile
 * "me", mostly enter clan "c1" with JoinWith, then call the clan component directly or let a
 * scripted server reply reach it. Results are read back from the saved model, the mailbox, the
 * purse and the recorded analytics. The saved model is live state, so several tests write pending
 * values into it before the call they check. JoinWith puts "me" at index 0 of the member list,
 * which is why clanmates are looked up from index 1.
 */
#include "ClanTestProfile.h"

#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/server_client/services/ClanRequests.h"

namespace game {
namespace {

using ClanMembershipTest = ClanTestProfile;

// The welcome mail is tied to the player, not to the clan: after leaving c1 and joining c2 the
// clan id changes, but the mail count stays at one.
TEST_F(ClanMembershipTest, JoiningSendsTheWelcomeMailOnceAndFoundingSendsNone) {
    JoinWith();
    // Fatal on purpose, because the next line calls front(), which is undefined on an empty
    // vector.
    ASSERT_EQ(MailsFrom("mail.clan.sender").size(), 1u);
    const Ref<MailboxComponent::Mail> mail = MailsFrom("mail.clan.sender").front();
    ASSERT_EQ(mail->Rewards.size(), 2u);
    EXPECT_EQ(mail->Rewards[0].Id, "Gems");
    // Payloads are text. The amount comes from GemsRewardForEnterClan, and the second reward
    // carries the clan's name rather than its id.
    EXPECT_EQ(mail->Rewards[0].Payload, "50");
    EXPECT_EQ(mail->Rewards[1].Id, "JoinClan");
    EXPECT_EQ(mail->Rewards[1].Payload, "Clan c1");
    // The clock stands still during the test, so the pass id set by joining can be compared with
    // Now exactly.
    EXPECT_EQ(Saved().PassId, Now);
    EXPECT_EQ(Analytics->Sent("ClanEntrance").size(), 1u);

    Clan().Leave(false);
    Clan().Join(ClanRecord("c2"), Member("me"), "Mail");
    EXPECT_EQ(MailsFrom("mail.clan.sender").size(), 1u);
    EXPECT_EQ(Clan().Id(), "c2");
}

TEST_F(ClanMembershipTest, FoundingPaysTheGemsAndMakesTheFounderTheLeader) {
    SetGems(150);
    Clan().Create(ClanRecord("new"), Member("me", ClanMemberStatus::Admin));
    // 150 gems less the CreatePrice of 100 leaves 50.
    EXPECT_EQ(Purse().Gems(), 50);
    EXPECT_TRUE(Clan().HasClan());
    EXPECT_TRUE(Clan().IsAdmin("me"));
    // Founding sets the flag without sending a mail, so the join further down finds the welcome
    // mail already used up and sends none.
    EXPECT_TRUE(Saved().Mail);
    EXPECT_TRUE(MailsFrom("mail.clan.sender").empty());
    Clan().Join(ClanRecord("other"), Member("me"), "ClanUI");
    EXPECT_TRUE(MailsFrom("mail.clan.sender").empty());
}

TEST_F(ClanMembershipTest, LeavingDropsWhatWasPendingAndRemembersWhenAndWhy) {
    JoinWith();
    // Gives each pending field a value that differs from its cleared one, so the checks below can
    // tell a reset from a field that was never touched.
    Saved().Points = 40;
    Saved().PointsTimestmap = 7;
    Saved().GiftPoints = 30;
    Saved().FirstFeeDay = 4;
    Saved().Raid.Attemps = 2;
    // The argument marks the departure as a kick; it decides which cooldown is recorded and what
    // the exit event says.
    Clan().Leave(true);
    EXPECT_FALSE(Clan().HasClan());
    EXPECT_TRUE(Clan().Members().empty());
    EXPECT_EQ(Saved().Points, 0);
    EXPECT_EQ(Saved().PointsTimestmap, 0);
    EXPECT_EQ(Saved().GiftPoints, 0);
    // The cleared value of this day is -1 and not 0, unlike the other fields reset here.
    EXPECT_EQ(Saved().FirstFeeDay, -1);
    EXPECT_EQ(Saved().Kick.ClanId, "c1");
    EXPECT_EQ(Saved().Kick.Timestamp, Now);
    // A kick is stored with its clan in Kick and leaves this time at 0, so the cooldown after a
    // kick and the one after leaving freely stay separate.
    EXPECT_EQ(Saved().LeaveTimestmap, 0);
    EXPECT_EQ(Saved().Raid.Attemps, 2) << "today's raid battles survive a change of clan";
    ASSERT_EQ(Analytics->Sent("ClanExit").size(), 1u);
    EXPECT_TRUE(Analytics->Sent("ClanExit")[0]["Kicked"].AsBool());
}

TEST_F(ClanMembershipTest, JoinRestrictionsFollowTheThreeCooldownsInOrder) {
    JoinWith();
    Clan().Leave(false);
    SetClock(Now + 60);
    // The message carries the configured length, not what is left: 60 although 59 minutes remain.
    // Passing true as the second argument lifts this cooldown.
    EXPECT_EQ(Clan().GetJoinRestriction("any", false), Localized("clan_ui.reenter_time_limit", 60));
    EXPECT_FALSE(Clan().GetJoinRestriction("any", true));

    // 3600 seconds is exactly the configured 60 minutes, so this pins the boundary: the cooldown
    // has ended at that second, not one later.
    SetClock(Now + 3600);
    EXPECT_FALSE(Clan().GetJoinRestriction("any", false)) << "the re-enter cooldown is over";

    // The clock now reads Now + 3600, so the kick dates from there. At Now + 2 days just over one
    // of its three days is left, yet the message again names the full 3.
    Clan().Join(ClanRecord("a"), Member("me"), "ClanUI");
    Clan().Leave(true);
    SetClock(Now + 2 * 86400);
    EXPECT_EQ(Clan().GetJoinRestriction("a", false), Localized("clan_ui.kick_time_limit", 3));
    EXPECT_FALSE(Clan().GetJoinRestriction("b", false)) << "a kick restricts only the clan that kicked";

    Clan().AskToJoin("closed");
    EXPECT_EQ(Clan().GetJoinRestriction("closed", false), Localized("clan_ui.request_join_time_limit", 1));
    // The request was made at Now + 2 days and holds for one day, so two days later the clan can
    // be asked again.
    SetClock(Now + 4 * 86400);
    EXPECT_FALSE(Clan().GetJoinRestriction("closed", false));
    Clan().AskToJoin("closed");
    ASSERT_EQ(Saved().Joins.size(), 1u) << "a second request moves the time of the first";
    EXPECT_EQ(Saved().Joins[0].Timestamp, Now + 4 * 86400);
    EXPECT_TRUE(Clan().GetJoinRestriction("closed", false));
}

TEST_F(ClanMembershipTest, MembersRefreshKeepsTheClientsBookkeepingAndRebuildsTheLeaderCache) {
    ClanMember leader = Member("boss", ClanMemberStatus::Admin);
    // Loots and Gifts are kept on the client's side for known members. The refreshed "boss" below
    // comes without either list, and the old ones must survive, while Points and Status follow the
    // new record.
    leader.Loots = {12, 15};
    leader.Gifts = {100};
    JoinWith({leader});
    EXPECT_TRUE(Clan().IsAdmin("boss"));

    ClanMember fresh = Member("boss", ClanMemberStatus::Member);
    fresh.Points = 900;
    ClanMember newcomer = Member("new", ClanMemberStatus::Admin);
    newcomer.Gifts = {5};
    // Order matters to the checks: the list is stored as given, so index 1 is "boss" and index 2
    // the newcomer.
    Clan().UpdateMembers({Member("me"), fresh, newcomer});
    EXPECT_EQ(Clan().Info().Members, 3);
    EXPECT_EQ(Clan().Members()[1].Loots, (std::vector<std::int32_t>{12, 15}));
    EXPECT_EQ(Clan().Members()[1].Gifts, std::vector<std::int32_t>{100});
    EXPECT_EQ(Clan().Members()[1].Points, 900);
    EXPECT_EQ(Clan().Members()[2].Gifts, std::vector<std::int32_t>{5}) << "a new member keeps its server lists";
    // The leader is cached apart from the list. Demoting "boss" and promoting "new" in one refresh
    // shows that the old entry is dropped as well as the new one added.
    EXPECT_FALSE(Clan().IsAdmin("boss"));
    EXPECT_TRUE(Clan().IsAdmin("new"));
    EXPECT_TRUE(Clan().IsOfficerOrAdmin("new"));
    EXPECT_FALSE(Clan().IsOfficerOrAdmin("nobody"));

    // Removal must update both the member count and the leader cache; otherwise "new" would still
    // count as a leader after being gone.
    Clan().RemoveMember(newcomer);
    EXPECT_EQ(Clan().Info().Members, 2);
    EXPECT_FALSE(Clan().IsAdmin("new"));
}

TEST_F(ClanMembershipTest, AMembersListWithoutThePlayerMeansThePlayerWasKicked) {
    JoinWith({Member("a")});
    // The reply lists only "a". Since "me" is absent, the client treats the answer as a kick and
    // records c1, just as Leave(true) does.
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "a", "Status": 4}]})");
    bool answered = false;
    Profile->Server().Clan().GetMembers("c1", [&answered](const std::vector<ClanMember>*) { answered = true; });
    // The callback runs once the reply is handled, so the clan state may be read only after this
    // wait.
    ASSERT_TRUE(RunUntil([&answered] { return answered; }));
    EXPECT_FALSE(Clan().HasClan());
    EXPECT_EQ(Saved().Kick.ClanId, "c1");
}

TEST_F(ClanMembershipTest, RankProgressRunsBetweenThresholdsAndARankUpIsReported) {
    JoinWith();
    ClanComponent::RankProgress progress = Clan().GetMyRankProgress();
    // With 0 points the first threshold, 100, is not reached; -1 stands for no rank yet.
    EXPECT_EQ(progress.CurrentRankIndex, -1);
    EXPECT_EQ(progress.NextRankThreshold, 100);
    Clan().GetMyMember()->Points = 300;
    progress = Clan().GetMyRankProgress();
    EXPECT_EQ(progress.CurrentRankIndex, 0);
    EXPECT_TRUE(progress.HasNextRank);
    // Progress is measured inside the current step: (300 - 100) / (500 - 100) = 0.5.
    EXPECT_FLOAT_EQ(progress.Normalized, 0.5f);

    Clan().GetMyMember()->Points = 450;
    Peer.Reply = ServerError();
    // 450 + 100 = 550 passes the threshold of 500. The event is checked without running a frame,
    // so it does not wait for the server's answer.
    Clan().AddPoints(100);
    ASSERT_EQ(Analytics->Sent("ClanRankLevelUp").size(), 1u);
    // The event counts ranks from one: 550 points give index 1 in the thresholds, reported as 2.
    EXPECT_EQ(Analytics->Sent("ClanRankLevelUp")[0]["NewRank"].AsInteger(), 2);
    Clan().GetMyMember()->Points = 5000;
    progress = Clan().GetMyRankProgress();
    // 5000 is past the last threshold, 2000, so there is no next step to divide by and progress is
    // fixed at 1.
    EXPECT_FALSE(progress.HasNextRank);
    EXPECT_FLOAT_EQ(progress.Normalized, 1.0f);
}

TEST_F(ClanMembershipTest, PushedClanPointsAndDonationsReachTheCachedClan) {
    ClanMember other = Member("a");
    other.FeeDay = 7;
    JoinWith({other});
    EXPECT_TRUE(Clan().UpdateClanPoints(3, 800));
    // The return value tells whether anything changed; the same level and points a second time
    // give false.
    EXPECT_FALSE(Clan().UpdateClanPoints(3, 800));
    EXPECT_EQ(Clan().Info().Level, 3);

    int raised = 0;
    Clan().OnFeeChanged.Add([&raised] { ++raised; });
    // The update's FeeDay equals the one stored for "a", so it is applied in place and the event
    // is raised at once.
    const ClanComponent::FeeUpdate fee{.PlayfabId = "a", .FeeToday = 4, .FeeYesterday = 2, .FeeDay = 7};
    Clan().ApplyFeeUpdate(&fee);
    EXPECT_EQ(Clan().Members()[1].FeeToday, 4);
    EXPECT_EQ(raised, 1);
    // An id that is not in the list is ignored: no member is added and the event stays at one
    // call.
    const ClanComponent::FeeUpdate stranger{.PlayfabId = "x", .FeeToday = 9, .FeeDay = 7};
    Clan().ApplyFeeUpdate(&stranger);
    const ClanComponent::FeeUpdate own{.PlayfabId = "me", .FeeToday = 9, .FeeDay = 0};
    Clan().ApplyFeeUpdate(&own);
    EXPECT_EQ(Clan().Members()[0].FeeToday, 0) << "the player's own donations are counted here";
    EXPECT_EQ(raised, 1);

    // Day 8 differs from the stored 7, so today's and yesterday's counts can't be patched in
    // place. The list is fetched instead, and the second event comes with the reply.
    const ClanComponent::FeeUpdate nextDay{.PlayfabId = "a", .FeeToday = 1, .FeeDay = 8};
    Peer.Reply = Ok(R"({"Members": [{"PlayfabId": "me"}, {"PlayfabId": "a", "FeeYesterday": 4, "FeeDay": 8}]})");
    Clan().ApplyFeeUpdate(&nextDay);
    ASSERT_TRUE(RunUntil([&raised] { return raised == 2; })) << "a new server day fetches the whole list again";
    EXPECT_EQ(Clan().Members()[1].FeeYesterday, 4);
}

TEST_F(ClanMembershipTest, TheDailyResetMovesTodaysDonationsToYesterday) {
    ClanMember other = Member("a");
    other.FeeToday = 3;
    other.FeeYesterday = 9;
    JoinWith({other});
    Saved().FeeAttemps = 4;
    Saved().Raid.Attemps = 2;
    // Yesterday's 9 is overwritten by today's 3, not added to it, and today's count restarts at 0.
    // Unlike leaving a clan, this also clears the raid battles.
    Clan().ResetAttemps();
    EXPECT_EQ(Saved().FeeAttemps, 0);
    EXPECT_EQ(Saved().Raid.Attemps, 0);
    EXPECT_EQ(Clan().Members()[1].FeeYesterday, 3);
    EXPECT_EQ(Clan().Members()[1].FeeToday, 0);
}

TEST_F(ClanMembershipTest, TheContestMailRanksTheLastSeasonOnceAndHandlesEachSeasonOnce) {
    const int season = Profile->CascadeSeason().AvailableNum();
    // The contest looks at season - 1, so at least one season must have passed for that number to
    // be valid.
    ASSERT_GE(season, 1);
    std::vector<ClanMember> members;
    for (int index = 0; index < 10; ++index) {
        ClanMember member = Member("m" + std::to_string(index));
        member.LastSeasonNumber = season - 1;
        member.LastSeasonCoins = 100 * index;
        members.push_back(member);
    }
    ClanMember me = Member("me");
    me.LastSeasonNumber = season - 1;
    me.LastSeasonCoins = 750;
    members.push_back(me);
    // Joins by hand because JoinWith adds its own plain "me", which would stand in the list beside
    // the one with coins.
    Clan().Join(ClanRecord("c1"), Member("me"), "ClanUI");
    Clan().UpdateMembers(members);
    Clan().TryDispatchContestMail(&members);
    ASSERT_EQ(MailsFrom("clan_contest.mail.sender").size(), 1u);
    // MailsFrom returns a temporary vector that is gone after this line; the reference relies on
    // the mailbox's stored list still holding the mail.
    const MailboxComponent::MailReward& reward = MailsFrom("clan_contest.mail.sender")[0]->Rewards.at(0);
    EXPECT_EQ(reward.Id, "ClanContest");
    const std::optional<ClanContestMailRewardProvider::Payload> payload =
        ClanContestMailRewardProvider::Read(reward.Payload);
    ASSERT_TRUE(payload);
    // Places count from zero: 900 (m9) and 800 (m8) beat 750, which gives 2. The board is then m9,
    // m8, me.
    EXPECT_EQ(payload->Place, 2);
    EXPECT_EQ(payload->Season, season - 1);
    ASSERT_EQ(payload->Board.size(), 3u) << "the board is as long as the contest rewards";
    EXPECT_EQ(payload->Board[0].Id, "m9");
    EXPECT_EQ(payload->Board[2].Id, "me");
    EXPECT_EQ(Saved().CoinsRewardedSeason, season - 1);

    Clan().TryDispatchContestMail(&members);
    EXPECT_EQ(MailsFrom("clan_contest.mail.sender").size(), 1u);
}

TEST_F(ClanMembershipTest, NoContestMailForAPlayerWhoDidNotTakePart) {
    const int season = Profile->CascadeSeason().AvailableNum();
    JoinWith({Member("a")});
    const std::vector<ClanMember> members = Clan().Members();
    Clan().TryDispatchContestMail(&members);
    EXPECT_TRUE(MailsFrom("clan_contest.mail.sender").empty());
    // The season is marked as handled even though no mail was sent, so it is not examined again.
    EXPECT_EQ(Saved().CoinsRewardedSeason, season - 1);
}

TEST_F(ClanMembershipTest, QuestConditionsReadThePlayersClan) {
    const Ref<QuestConditions::HasClan> hasClan = Assets::Parse<QuestConditions::HasClan>(R"({})");
    const Ref<QuestConditions::ClanLevel> level = Assets::Parse<QuestConditions::ClanLevel>(R"({"Level": ">= 2"})");
    const Ref<QuestConditions::ClanMembers> members =
        Assets::Parse<QuestConditions::ClanMembers>(R"({"Count": "any"})");
    // IsMet takes no profile; the fixture has made "me" the current player before the conditions
    // are asked.
    EXPECT_FALSE(hasClan->IsMet());
    EXPECT_FALSE(members->IsMet()) << "no clan, no members, whatever the comparison";
    JoinWith({Member("a")});
    EXPECT_TRUE(hasClan->IsMet());
    EXPECT_TRUE(members->IsMet());
    // JoinWith enters a clan of level 1, below the required 2, until the update raises it to
    // exactly 2.
    EXPECT_FALSE(level->IsMet());
    Clan().UpdateClanPoints(2, 300);
    EXPECT_TRUE(level->IsMet());
}

TEST_F(ClanMembershipTest, TheJoinOfferWaitsForItsLevelAndItsPeriod) {
    Config->JoinOffer.Popup = Spawn(R"({"Name": "Offer"})");
    Config->JoinOffer.FromLevel = 10;
    Config->JoinOffer.PeriodDays = 3;
    EXPECT_FALSE(Clan().CanShowJoinOffer());
    // Level 10 equals FromLevel, so the limit is inclusive. It is written straight into the saved
    // model to avoid playing the campaign.
    static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = 10;
    EXPECT_TRUE(Clan().CanShowJoinOffer());
    Clan().MarkJoinOfferShown();
    EXPECT_FALSE(Clan().CanShowJoinOffer());
    // Moves the remembered day back instead of the clock; a gap of exactly PeriodDays is enough
    // for the offer to return.
    Saved().JoinOfferDays -= 3;
    EXPECT_TRUE(Clan().CanShowJoinOffer());
}

}
}
