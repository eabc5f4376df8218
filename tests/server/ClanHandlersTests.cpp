/*
 * Drives the clan endpoints of a running server and checks the replies, the stored state and the
 * events pushed to connected players. A test logs players in, founds a clan through the fixture's
 * helpers, acts with one player's token and reads the result back, often with another's. Pushes
 * are read through a hub client, which has to be connected before the action that causes them.
 * Points, coins and chat messages carry timestamps by which the server recognises a repeat or
 * finds the message that is meant. The tests outside the fixture call the level table code
 * directly, without a server.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

#include "server/ClanChatHandlers.h"
#include "server/ClanConfigFile.h"
#include "server/ClanContributionHandlers.h"
#include "server/ClanLevelTable.h"

#include "engine/build_info/BuildInfo.h"

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

namespace server {

namespace {

// The token passed decides who acts, while the ids in the body say whom the action concerns. The
// helpers take players rather than tokens, so a test chooses the rights to try by choosing the
// player.
class ClanTest : public ServerFixture {
protected:
    /// A clan founded by the player; its id.
    std::string Found(const Player& leader, const std::string& name, bool open = true) {
        // Icon 2 is expected again on the card in APublishedCardShowsTheClanThePlayerIsIn, and the
        // search tests count on MinLevel 0 shutting nobody out.
        Json clan =
            PostJson("clans/create", {{"Name", name}, {"Icon", 2}, {"Open", open}, {"MinLevel", 0}}, leader.Token);
        return clan["Id"].get<std::string>();
    }

    // One endpoint serves several situations. A player who names himself enters an open clan,
    // applies to a closed one or takes up an invitation; an officer who names an applicant accepts
    // him. The Status in the reply, Member or RequestJoin, tells which came about.
    Json Join(const Player& player, const std::string& clanId) {
        return PostJson("clans/acceptInvite", {{"ClanId", clanId}, {"Id", player.Id}}, player.Token);
    }

    /// An open clan founded by the leader, which the others join in the order given; its id.
    std::string FoundWith(const Player& leader, const std::string& name, const std::vector<Player>& joiners) {
        const std::string clanId = Found(leader, name);
        for (const Player& player : joiners) {
            Join(player, clanId);
        }
        return clanId;
    }

    /// The leader names the member an officer, or an officer a member again.
    void ToggleOfficer(const std::string& clanId, const Player& member, const Player& leader) {
        PostJson("clans/SetOfficer", {{"ClanId", clanId}, {"Id", member.Id}}, leader.Token);
    }

    // Tests index into this list, and its order does not follow rank: after the lead changes hands
    // the former leader still stands first. With one joiner, entry 0 is the founder and entry 1
    // the joiner.
    Json Members(const std::string& clanId, const Player& asker) {
        return PostJson("clans/members", {{"ClanId", clanId}}, asker.Token)["Members"];
    }

    // Messages come oldest first, so back() is the latest.
    Json Chat(const std::string& clanId, const Player& reader) {
        return PostJson("clans/chat", {{"Id", clanId}, {"PlayerId", reader.Id}}, reader.Token)["Messages"];
    }

    // Returns the server's stored form of the message, with the Timestamp that later answers and
    // removals must quote. A message quoting a stored Timestamp acts on that message instead of
    // adding a new one.
    Json Say(const std::string& clanId, const Player& sender, const Json& message) {
        return PostJson("clans/send", {{"Id", clanId}, {"Message", message}}, sender.Token)["Messages"][0];
    }
};

// Reduces the members to id and status, so that one comparison covers who is in the clan, at what
// rank and in what order, while points and coins stay out of it.
std::vector<std::pair<std::string, int>> Roles(const Json& members) {
    std::vector<std::pair<std::string, int>> roles;
    for (const Json& member : members) {
        roles.emplace_back(member["PlayfabId"], member["Status"]);
    }
    return roles;
}

TEST_F(ClanTest, FoundingAndJoiningAnOpenClanIsWrittenIntoItsChatAndPushedToItsMembers) {
    Player leader = Login("leader");
    Player newcomer = Login("newcomer");
    PostJson("player/update", {{"Info", {{"Name", "Ann"}}}}, newcomer.Token);
    // The name is sent with spaces around it and must be stored without them.
    const std::string clanId = Found(leader, "  Dust Wolves ");
    ASSERT_FALSE(clanId.empty());
    Json info = PostJson("clans/get", {{"Id", clanId}}, newcomer.Token);
    EXPECT_EQ(info["Name"], "Dust Wolves");
    EXPECT_EQ(info["Members"], 1);
    EXPECT_EQ(info["Level"], 1);
    // Connects after the clan exists and before the join, so the first RefreshClan to arrive is
    // the one about the newcomer.
    HubTestClient leadersHub(Port(), "access_token=" + leader.Token);
    ASSERT_TRUE(leadersHub.Connected());

    Json joined = Join(newcomer, clanId);
    EXPECT_EQ(joined["Status"], ClanStore::Member);
    EXPECT_EQ(Roles(Members(clanId, newcomer)), (std::vector<std::pair<std::string, int>>{
                                                    {leader.Id, ClanStore::Admin}, {newcomer.Id, ClanStore::Member}}));
    std::optional<Json> push = leadersHub.WaitFor(1, "RefreshClan", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    // A reference into push, which has to stay alive for as long as event is used.
    const Json& event = (*push)["arguments"][0];
    EXPECT_EQ(event["Message"]["Type"], ClanChatLog::Join);
    EXPECT_EQ(event["Message"]["Sender"], newcomer.Id);
    Json chat = Chat(clanId, newcomer);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0], event["Message"]);
    // The device posts the join it made; it gets the stored message back instead of a second one.
    Json echoed = Say(clanId, newcomer, {{"Type", ClanChatLog::Join}, {"Sender", newcomer.Id}});
    EXPECT_EQ(echoed["Timestamp"], chat[0]["Timestamp"]);
    EXPECT_EQ(Chat(clanId, leader).size(), 1u);
    // The newcomer's own update sent a name and no clan, so the clan on the card comes from the
    // membership the server keeps.
    Json card = PostJson("player/get", {{"Ids", {newcomer.Id}}}, leader.Token)["Players"][0];
    EXPECT_EQ(card["Clan"]["Id"], clanId);
    EXPECT_EQ(card["Clan"]["Name"], "Dust Wolves");
    EXPECT_EQ(PostJson("clans/getinvites", Json::object(), newcomer.Token)["ClanId"], clanId);
}

// Follows two applications to their ends, one accepted by an officer and one turned down by the
// leader, while a plain member may neither list nor accept them.
TEST_F(ClanTest, AClosedClanTakesApplicationsThatItsLeaderOrOfficersAnswer) {
    Player leader = Login("leader");
    Player officer = Login("officer");
    Player member = Login("member");
    Player applicant = Login("applicant");
    Player declined = Login("declined");
    const std::string clanId = Found(leader, "Quiet Hall", false);
    // Seats both directly, with no application to answer, because joining a closed clan the usual
    // way would put them among the applicants that are counted below.
    PostJson("admin/clan", {{"Id", clanId}, {"Officers", {officer.Id}}, {"Members", {member.Id}}});

    EXPECT_EQ(Join(applicant, clanId)["Status"], ClanStore::RequestJoin);
    EXPECT_EQ(Join(declined, clanId)["Status"], ClanStore::RequestJoin);
    EXPECT_EQ(PostJson("clans/getinvites", Json::object(), applicant.Token)["Applications"], Json::array({clanId}));
    Json applications = PostJson("clans/getApplications", {{"ClanId", clanId}}, officer.Token)["Members"];
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(applications[0]["PlayfabId"], applicant.Id);
    EXPECT_EQ(Post("clans/getApplications", {{"ClanId", clanId}}, member.Token).Status, 403);
    EXPECT_EQ(Post("clans/acceptInvite", {{"ClanId", clanId}, {"Id", applicant.Id}}, member.Token).Status, 403);

    Json accepted = PostJson("clans/acceptInvite", {{"ClanId", clanId}, {"Id", applicant.Id}}, officer.Token);
    EXPECT_EQ(accepted["PlayfabId"], applicant.Id);
    EXPECT_EQ(accepted["Status"], ClanStore::Member);
    // The first acceptance used the application up, so a repeat finds nothing to accept.
    EXPECT_EQ(Post("clans/acceptInvite", {{"ClanId", clanId}, {"Id", applicant.Id}}, officer.Token).Status, 404);
    // Here removeInvite turns down an application. The count of 4 below is the leader, the
    // officer, the member and the accepted applicant, without the declined player.
    PostJson("clans/removeInvite", {{"ClanId", clanId}, {"Id", declined.Id}}, leader.Token);
    EXPECT_EQ(PostJson("clans/getApplications", {{"ClanId", clanId}}, leader.Token)["Members"], Json::array());
    EXPECT_EQ(Members(clanId, leader).size(), 4u);
    // The join is written in the name of the applicant, not of the officer whose request let him
    // in.
    Json last = Chat(clanId, applicant).back();
    EXPECT_EQ(last["Type"], ClanChatLog::Join);
    EXPECT_EQ(last["Sender"], applicant.Id);
}

TEST_F(ClanTest, AnInvitationLetsThePlayerIntoAClosedClan) {
    Player leader = Login("leader");
    Player guest = Login("guest");
    Player stranger = Login("stranger");
    const std::string clanId = Found(leader, "Locked Gate", false);
    PostJson("clans/invite", {{"ClanId", clanId}, {"Id", guest.Id}}, leader.Token);
    // An invitation gives no rights inside the clan: the guest may not invite others before he has
    // joined.
    EXPECT_EQ(Post("clans/invite", {{"ClanId", clanId}, {"Id", stranger.Id}}, guest.Token).Status, 403);
    EXPECT_EQ(PostJson("clans/getinvites", Json::object(), guest.Token)["Invitations"], Json::array({clanId}));
    // The clan is closed, so without the invitation the same call would answer RequestJoin.
    // Joining also uses the invitation up, which the next check sees.
    EXPECT_EQ(Join(guest, clanId)["Status"], ClanStore::Member);
    EXPECT_EQ(PostJson("clans/getinvites", Json::object(), guest.Token)["Invitations"], Json::array());
}

// Sends a table of requests that must be refused, then checks that they left no trace in the
// members, the description or the chat. The status tells the kind of refusal: 403 for lacking
// rights, 404 for an unknown clan or member, 409 for a clash with the present state and 400 for a
// malformed value.
TEST_F(ClanTest, RefusesWhatThePlayerMayNotDo) {
    Player leader = Login("leader");
    Player officer = Login("officer");
    Player otherOfficer = Login("other-officer");
    Player member = Login("member");
    Player outsider = Login("outsider");
    Player loner = Login("loner");
    const std::string clanId = Found(leader, "Iron Oath");
    // The outsider leads a clan of his own. His 403 answers show that rank in one clan counts for
    // nothing in another, and his try to join a second clan is a 409.
    const std::string rivalId = Found(outsider, "Rival Band");
    // Seated by the administrator instead of joining, because a join writes a chat message and the
    // chat is expected to be empty at the end.
    PostJson("admin/clan", {{"Id", clanId}, {"Officers", {officer.Id, otherOfficer.Id}}, {"Members", {member.Id}}});
    Json edited = {{"Id", clanId}, {"Name", "Iron Oath"}, {"Description", "We ride"}, {"Open", true}};

    // Who points at a player declared above, which has to outlive the table. What is printed on a
    // failure, since the failing check is the same for every row.
    struct Case {
        const char* What;
        std::string Path;
        Json Body;
        const Player* Who;
        int Status;
    };
    // The last row's name differs from Rival Band in case alone and still clashes, so case does
    // not make a name free. Handing the lead to an outsider fails even for the leader, because the
    // new leader has to be a member.
    const std::vector<Case> cases = {
        {"an outsider reads the chat", "clans/chat", {{"Id", clanId}}, &outsider, 403},
        {"an outsider posts", "clans/send", {{"Id", clanId}, {"Message", {{"Message", "hi"}}}}, &outsider, 403},
        {"another player's id in the body", "clans/chat", {{"Id", clanId}, {"PlayerId", leader.Id}}, &member, 403},
        {"a message in another's name",
         "clans/send",
         {{"Id", clanId}, {"Message", {{"Sender", leader.Id}, {"Message", "x"}}}},
         &member,
         403},
        {"points for another player",
         "clans/addpoints",
         {{"ClanId", clanId}, {"PlayerId", leader.Id}, {"Points", 5}},
         &member,
         403},
        {"a member edits", "clans/updateinfo", edited, &member, 403},
        {"an officer edits", "clans/updateinfo", edited, &officer, 403},
        {"an officer kicks an officer",
         "clans/kick",
         {{"ClanId", clanId}, {"PlayfabId", otherOfficer.Id}},
         &officer,
         403},
        {"a member kicks", "clans/kick", {{"ClanId", clanId}, {"PlayfabId", officer.Id}}, &member, 403},
        {"an officer names officers", "clans/SetOfficer", {{"ClanId", clanId}, {"Id", member.Id}}, &officer, 403},
        {"an officer hands over the lead",
         "clans/ChangeLeader",
         {{"ClanId", clanId}, {"NewLeaderId", member.Id}},
         &officer,
         403},
        {"a member recruits", "clans/recruit", {{"ClanId", clanId}}, &member, 403},
        {"the lead to an outsider",
         "clans/ChangeLeader",
         {{"ClanId", clanId}, {"NewLeaderId", outsider.Id}},
         &leader,
         404},
        {"an unknown clan", "clans/get", {{"Id", "NO-SUCH-CLAN"}}, &member, 404},
        {"joining an unknown clan",
         "clans/acceptInvite",
         {{"ClanId", "NO-SUCH-CLAN"}, {"Id", outsider.Id}},
         &outsider,
         404},
        {"a second clan", "clans/acceptInvite", {{"ClanId", clanId}, {"Id", outsider.Id}}, &outsider, 409},
        {"founding while a member", "clans/create", {{"Name", "Second"}}, &member, 409},
        {"a name too short", "clans/create", {{"Name", "ab"}}, &loner, 400},
        {"a name of the wrong type", "clans/updateinfo", {{"Id", clanId}, {"Name", 7}}, &leader, 400},
        {"a text too long",
         "clans/send",
         {{"Id", clanId}, {"Message", {{"Message", std::string(501, 'a')}}}},
         &member,
         400},
        {"a kind only the server writes",
         "clans/send",
         {{"Id", clanId}, {"Message", {{"Type", ClanChatLog::System}, {"Message", "x"}}}},
         &member,
         400},
        {"a message that is not an object", "clans/send", {{"Id", clanId}, {"Messages", {1}}}, &member, 400},
        {"a rival's name", "clans/updateinfo", {{"Id", clanId}, {"Name", "rival band"}}, &leader, 409},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(Post(refused.Path, refused.Body, refused.Who->Token).Status, refused.Status) << refused.What;
    }
    EXPECT_EQ(Members(clanId, leader).size(), 4u);
    // The refused edits carried "We ride"; a clan founded without a description has an empty one.
    EXPECT_EQ(PostJson("clans/get", {{"Id", clanId}}, leader.Token)["Description"], "");
    EXPECT_EQ(Chat(clanId, leader).size(), 0u);
    // An empty id would mean that the rival clan was never founded, and the rows about its name
    // and its leader would prove nothing.
    EXPECT_FALSE(rivalId.empty());
}

TEST_F(ClanTest, AFullClanTakesNobodyMore) {
    Player leader = Login("leader");
    const std::string clanId = Found(leader, "Crowded");
    std::vector<std::string> seated;
    // Starts at 1 because the founder has the first seat: were the limit 10, this would add 9 ids.
    // They belong to no player logged in here, and the administrator's call takes them all the
    // same.
    for (int index = 1; index < ClanStore::MostMembers; ++index) {
        seated.push_back("rival_" + std::to_string(index));
    }
    PostJson("admin/clan", {{"Id", clanId}, {"Members", seated}});
    Player late = Login("late");
    EXPECT_EQ(Post("clans/acceptInvite", {{"ClanId", clanId}, {"Id", late.Id}}, late.Token).Status, 409);
    EXPECT_EQ(PostJson("clans/get", {{"Id", clanId}}, late.Token)["Members"], ClanStore::MostMembers);
    // The clan is open and asks for no level, so being full is what keeps it out of the
    // suggestions.
    EXPECT_EQ(PostJson("clans/find", {{"Level", 10}}, late.Token)["Clans"], Json::array());
}

// Founding under a taken name is answered with an empty Id and leaves the player without a clan,
// whereas renaming a clan to a taken name is a 409 in RefusesWhatThePlayerMayNotDo. Case makes no
// difference in either.
TEST_F(ClanTest, ADuplicateNameAnswersAClanWithoutId) {
    Player first = Login("first");
    Player second = Login("second");
    Found(first, "Sand Kings");
    Json duplicate = PostJson("clans/create", {{"Name", "SAND KINGS"}, {"Icon", -1}}, second.Token);
    EXPECT_EQ(duplicate["Id"], "");
    EXPECT_EQ(PostJson("clans/getinvites", Json::object(), second.Token)["ClanId"], "");
    // The failed try leaves the player free to found a clan under another name. A negative icon is
    // stored as 0.
    EXPECT_EQ(PostJson("clans/create", {{"Name", "Sand Queens"}, {"Icon", -1}}, second.Token)["Icon"], 0);
}

TEST_F(ClanTest, KicksLeavesAndTheLeadFollowTheRanks) {
    Player leader = Login("leader");
    Player officer = Login("officer");
    Player member = Login("member");
    const std::string clanId = FoundWith(leader, "Old Guard", {officer, member});
    ToggleOfficer(clanId, officer, leader);
    // Connected after the joins and the promotion, so the first RefreshClan is the one about the
    // kick. The member must get it although the kick puts him out of the clan.
    HubTestClient membersHub(Port(), "access_token=" + member.Token);
    ASSERT_TRUE(membersHub.Connected());

    PostJson("clans/kick", {{"ClanId", clanId}, {"PlayfabId", member.Id}}, officer.Token);
    std::optional<Json> push = membersHub.WaitFor(1, "RefreshClan", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["arguments"][0]["Message"]["Type"], ClanChatLog::Leave);
    EXPECT_EQ((*push)["arguments"][0]["Message"]["Sender"], member.Id);
    EXPECT_EQ(Post("clans/chat", {{"Id", clanId}}, member.Token).Status, 403);
    EXPECT_EQ(PostJson("player/get", {{"Ids", {member.Id}}}, leader.Token)["Players"][0]["Clan"]["Id"], "");

    // The leader who leaves hands the lead to the officer; the last one out ends the clan.
    PostJson("clans/kick", {{"ClanId", clanId}, {"PlayfabId", leader.Id}}, leader.Token);
    // A kick that names its own sender is how a player leaves. The member was already gone, so the
    // officer is the one person left to take the lead.
    EXPECT_EQ(Roles(Members(clanId, officer)),
              (std::vector<std::pair<std::string, int>>{{officer.Id, ClanStore::Admin}}));
    // The former leader's device reports a leave that the server has already carried out. It gets
    // the message back instead of the 403 that an outsider gets for posting.
    Json left = Say(clanId, leader, {{"Type", ClanChatLog::Leave}, {"Sender", leader.Id}});
    EXPECT_EQ(left["Sender"], leader.Id);
    // The officer holds the lead by now, and naming himself as the new leader is answered with
    // 404.
    EXPECT_EQ(Post("clans/ChangeLeader", {{"ClanId", clanId}, {"NewLeaderId", officer.Id}}, officer.Token).Status, 404);
    PostJson("clans/kick", {{"ClanId", clanId}, {"PlayfabId", officer.Id}}, officer.Token);
    EXPECT_EQ(Post("clans/get", {{"Id", clanId}}, officer.Token).Status, 404);
}

TEST_F(ClanTest, LeadershipAndOfficersChangeHands) {
    Player leader = Login("leader");
    Player member = Login("member");
    const std::string clanId = FoundWith(leader, "Two Crowns", {member});
    ToggleOfficer(clanId, member, leader);
    EXPECT_EQ(Members(clanId, leader)[1]["Status"], ClanStore::Officer);
    ToggleOfficer(clanId, member, leader);
    EXPECT_EQ(Members(clanId, leader)[1]["Status"], ClanStore::Member);
    PostJson("clans/ChangeLeader", {{"ClanId", clanId}, {"NewLeaderId", member.Id}}, leader.Token);
    // The former leader drops to plain member, not to officer, and both keep their places in the
    // list.
    EXPECT_EQ(Roles(Members(clanId, leader)), (std::vector<std::pair<std::string, int>>{
                                                  {leader.Id, ClanStore::Member}, {member.Id, ClanStore::Admin}}));
    // The call switches between officer and member, and a leader is neither, so it is refused.
    EXPECT_EQ(Post("clans/SetOfficer", {{"ClanId", clanId}, {"Id", member.Id}}, member.Token).Status, 409);

    Json edited = {
        {"Id", clanId}, {"Name", "Two Thrones"}, {"Description", "New"}, {"Icon", 100000002}, {"Open", false}};
    PostJson("clans/updateinfo", edited, member.Token);
    // Looks the clan up by its new name in another case and without an id, which shows that the
    // rename reached the lookup too.
    Json info = PostJson("clans/get", {{"Name", "two thrones"}}, leader.Token);
    EXPECT_EQ(info["Id"], clanId);
    EXPECT_EQ(info["Icon"], 100000002);
    EXPECT_EQ(info["Open"], false);
}

TEST_F(ClanTest, FindSearchesNamesAndOffersClansWithRoom) {
    Player asker = Login("asker");
    Player a = Login("a");
    Player b = Login("b");
    Player c = Login("c");
    const std::string desert = Found(a, "Desert Rats");
    const std::string high = Found(b, "Dune Riders");
    Found(c, "Closed Door", false);
    // Found sets MinLevel 0, so the limit of 50 needs an edit. At level 10 find then gives Desert
    // Rats and Closed Door, since it lists closed clans as well. At level 60 joinoffer gives
    // Desert Rats and Dune Riders, since it leaves closed ones out.
    PostJson("clans/updateinfo", {{"Id", high}, {"Name", "Dune Riders"}, {"Open", true}, {"MinLevel", 50}}, b.Token);

    // Part of a name is enough, in either case: RAT is found inside Desert Rats.
    Json found = PostJson("clans/find", {{"Name", "RAT"}, {"Level", 1}}, asker.Token)["Clans"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["Id"], desert);
    Json suggested = PostJson("clans/find", {{"Level", 10}}, asker.Token)["Clans"];
    EXPECT_EQ(suggested.size(), 2u);
    Json offer = PostJson("clans/joinoffer", {{"Level", 60}, {"Power", 100}, {"Count", 5}}, asker.Token);
    EXPECT_EQ(offer["Clans"].size(), 2u);
    EXPECT_EQ(offer["MyClanScore"], 0);

    // Recruiting moves the clan to the front of the offers, so a Count of 1 returns this one. A
    // second call straight afterwards is refused.
    PostJson("clans/recruit", {{"ClanId", high}}, b.Token);
    EXPECT_EQ(PostJson("clans/joinoffer", {{"Level", 60}, {"Count", 1}}, asker.Token)["Clans"][0]["Id"], high);
    EXPECT_EQ(Post("clans/recruit", {{"ClanId", high}}, b.Token).Status, 409);
    // The unknown id is left out without an error and the others keep the order asked for, so the
    // clan asked for third comes back second.
    Json clans = PostJson("clans/getclans", {{"Ids", {desert, "NO-SUCH-CLAN", high}}}, asker.Token)["Clans"];
    ASSERT_EQ(clans.size(), 2u);
    EXPECT_EQ(clans[1]["Id"], high);
}

TEST_F(ClanTest, ChatMessagesGetStampsOfTheirOwnAndCanBeRemoved) {
    Player leader = Login("leader");
    Player member = Login("member");
    Player other = Login("other");
    const std::string clanId = FoundWith(leader, "Chatter", {member, other});
    Json first = Say(clanId, member, {{"Sender", member.Id}, {"Message", "hello"}});
    Json second = Say(clanId, member, {{"Sender", member.Id}, {"Message", "again"}});
    // However quickly the two follow each other, the second stamp must be greater, because a stamp
    // is what tells messages apart when one is removed or answered.
    EXPECT_GT(second["Timestamp"].get<long long>(), first["Timestamp"].get<long long>());
    EXPECT_EQ(second["Sender"], member.Id);

    // Removing is posting the stored message again, Timestamp included, with Removed set. Another
    // plain member may not do it; the sender may, and so may the leader for someone else's
    // message.
    Json removeFirst = first;
    removeFirst["Removed"] = true;
    EXPECT_EQ(Post("clans/send", {{"Id", clanId}, {"Message", removeFirst}}, other.Token).Status, 403);
    EXPECT_EQ(Say(clanId, member, removeFirst)["Removed"], true);
    Json removeSecond = second;
    removeSecond["Removed"] = true;
    EXPECT_EQ(Say(clanId, leader, removeSecond)["Removed"], true);
    Json chat = Chat(clanId, other);
    // The chat begins with two joins, so the messages are counted from the end. A removed message
    // keeps its place and its text and just carries the flag.
    EXPECT_EQ(chat[chat.size() - 2]["Removed"], true);
    EXPECT_EQ(chat.back()["Message"], "again");
}

// Takes a request through its life: helpers answer until it is full, the sender claims it, and
// once the period is over he may post a new one.
TEST_F(ClanTest, AHelpRequestFillsUpAndItsSenderClaimsItOnce) {
    Player asker = Login("asker");
    const std::string clanId = Found(asker, "Helpers");
    std::vector<Player> helpers;
    // Runs one past HelpAmount, which leaves a spare helper who comes when the request is already
    // full.
    for (int index = 0; index <= ClanChatHandlers::HelpAmount; ++index) {
        helpers.push_back(Login("helper-" + std::to_string(index)));
        Join(helpers.back(), clanId);
    }
    Json request = Say(clanId, asker, {{"Type", ClanChatLog::Boost}, {"Sender", asker.Id}, {"Gift", "Gold"}});
    // The first request still stands, so a second one from the same player is refused.
    EXPECT_EQ(
        Post("clans/send", {{"Id", clanId}, {"Message", {{"Type", ClanChatLog::Boost}, {"Gift", "Gems"}}}}, asker.Token)
            .Status,
        409);
    // The Timestamp makes this an answer to the request; a Boost message without one is a new
    // request. Sender is filled in for each player who answers.
    Json answer = {{"Timestamp", request["Timestamp"]}, {"Type", ClanChatLog::Boost}};
    answer["Sender"] = asker.Id;
    // The asker cannot help himself, and he has nothing to claim before the request is full, so
    // Help stays empty.
    EXPECT_EQ(Say(clanId, asker, answer)["Help"], Json::array());
    for (int index = 0; index < ClanChatHandlers::HelpAmount; ++index) {
        answer["Sender"] = helpers[index].Id;
        Json answered = Say(clanId, helpers[index], answer);
        EXPECT_EQ(answered["Help"].size(), static_cast<std::size_t>(index + 1));
        // A repeated answer counts once: Help holds 1 id after both posts of the first helper and
        // 2 after both posts of the second.
        EXPECT_EQ(Say(clanId, helpers[index], answer)["Help"].size(), static_cast<std::size_t>(index + 1));
    }
    // The spare helper's answer is taken without an error and adds nothing to the full request.
    answer["Sender"] = helpers.back().Id;
    EXPECT_EQ(Say(clanId, helpers.back(), answer)["Help"].size(), ClanChatHandlers::HelpAmount + 0u);

    // On a full request the sender's own answer is the claim, recorded by his id behind those of
    // the helpers. Claiming again adds nothing, so the size stays at HelpAmount plus one.
    answer["Sender"] = asker.Id;
    Json claimed = Say(clanId, asker, answer);
    EXPECT_EQ(claimed["Help"].back(), asker.Id);
    EXPECT_EQ(Say(clanId, asker, answer)["Help"].size(), ClanChatHandlers::HelpAmount + 1u);
    // Moves the server's clock instead of waiting. The extra 60 seconds keep the check clear of
    // the exact end of the period.
    _server->Clock().SetOffset(ClanChatHandlers::HelpRequestPeriod + 60);
    EXPECT_EQ(
        Post("clans/send", {{"Id", clanId}, {"Message", {{"Type", ClanChatLog::Boost}, {"Gift", "Gems"}}}}, asker.Token)
            .Status,
        200);
}

TEST_F(ClanTest, APointsBatchCountsOnceAndRaisesTheLevelByTheGamesOwnTable) {
    // Reads the game's own table, so that the expected levels follow its numbers. With at least
    // three entries, the second level is not yet the end of the table.
    std::optional<ClanConfigFile> table = ClanConfigFile::Read(ClanConfigFile::Locate(""));
    ASSERT_TRUE(table);
    ASSERT_GE(table->PointsByLevel.size(), 3u);
    Player leader = Login("leader");
    Player member = Login("member");
    const std::string clanId = FoundWith(leader, "Climbers", {member});
    HubTestClient leadersHub(Port(), "access_token=" + leader.Token);
    ASSERT_TRUE(leadersHub.Connected());
    // A forged table that would top the levels with a single point: the server does not read it.
    Json forged = {{"PointsByLevel", {0, 1}}, {"PointsStep", 1}};
    // The stamp names a batch and points is the total of that batch so far, which lets the test
    // repeat a batch or let it grow.
    auto send = [&](long long points, long long stamp) {
        return Post("clans/addpoints",
                    {{"ClanId", clanId},
                     {"PlayerId", member.Id},
                     {"Points", points},
                     {"Timestamp", stamp},
                     {"Config", forged}},
                    member.Token)
            .Status;
    };
    // Entry 0 belongs to level 1, so entry 1 holds the points at which level 2 begins.
    const long long secondLevel = table->PointsByLevel[1];
    EXPECT_EQ(send(secondLevel - 1, 1000), 200);
    EXPECT_EQ(send(secondLevel - 1, 1000), 200);
    Json info = PostJson("clans/get", {{"Id", clanId}}, leader.Token);
    EXPECT_EQ(info["Points"], secondLevel - 1);
    EXPECT_EQ(info["Level"], 1);
    // The batch has already counted secondLevel - 1, so just the difference of 1 is added. If
    // level 2 began at 100 points, the total would go from 99 to 100, not to 199.
    EXPECT_EQ(send(secondLevel, 1000), 200);  // the answer was lost, and one more point came meanwhile
    info = PostJson("clans/get", {{"Id", clanId}}, leader.Token);
    EXPECT_EQ(info["Points"], secondLevel);
    EXPECT_EQ(info["Level"], 2);
    EXPECT_EQ(Members(clanId, leader)[1]["Points"], secondLevel);
    // A new stamp is a new batch, so its point comes on top of the total.
    EXPECT_EQ(Post("clans/addpoints", {{"ClanId", clanId}, {"PlayerId", member.Id}, {"Points", 1}, {"Timestamp", 1001}},
                   member.Token)
                  .Status,
              200);  // a game that sends no table is leveled the same
    info = PostJson("clans/get", {{"Id", clanId}}, leader.Token);
    EXPECT_EQ(info["Level"],
              ClanContributionHandlers::LevelFor(secondLevel + 1, table->PointsByLevel, table->PointsStep));
    std::optional<Json> push = leadersHub.WaitFor(1, "RefreshClan", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["arguments"][0]["Points"]["Id"], clanId);
}

TEST_F(ClanTest, ClansLevelByTheTableThatTheConfigurationOverridesGiveThePlayers) {
    Player leader = Login("leader");
    const std::string clanId = Found(leader, "Overridden");
    // The changes are text inside text: dumped once into the entry's Json and again, with the
    // payload, into the request's. The lambda may be called override because that word is special
    // only in member function declarations.
    auto override = [&](const std::string& baseline, const Json& clanChanges) {
        Json entry = {{"Name", ClanLevelTable::OverrideName}, {"Json", clanChanges.dump()}};
        Json payload = {{"Comment", "clan levels"}, {"Overrides", {entry}}};
        return Post("settings/configoverrideset", {{"BaselineId", baseline}, {"Json", payload.dump()}}).Status;
    };
    // Raised with each post, so the points add up instead of being taken for a repeat.
    long long stamp = 2000;
    // Adds the points and returns the clan's level afterwards. It uses EXPECT because ASSERT
    // returns without a value, which a lambda that returns a level cannot do.
    auto levelAfter = [&](long long points) {
        EXPECT_EQ(Post("clans/addpoints",
                       {{"ClanId", clanId}, {"PlayerId", leader.Id}, {"Points", points}, {"Timestamp", ++stamp}},
                       leader.Token)
                      .Status,
                  200);
        return PostJson("clans/get", {{"Id", clanId}}, leader.Token)["Level"].get<long long>();
    };
    // Another build's players get another table, which levels nobody here.
    EXPECT_EQ(override("0.0.0-other", {{"PointsByLevel", {0, 1, 2}}}), 200);
    EXPECT_EQ(levelAfter(1), 1);
    // The totals now run 3, 6 and 16. The first two meet entries of the table and give levels 2
    // and 3; 16 is 10 past the last entry, which is one step more, so level 4.
    EXPECT_EQ(override(engine::BuildInfo::Timestamp(), {{"PointsByLevel", {0, 3, 6}}, {"PointsStep", 10}}), 200);
    EXPECT_EQ(levelAfter(2), 2);
    EXPECT_EQ(levelAfter(3), 3);
    EXPECT_EQ(levelAfter(10), 4);
    // An empty table, a negative entry, a falling table, a negative step and a table that is text.
    // Refusing them must leave the earlier override in force: at 26 points it gives two steps past
    // 6, so level 5.
    for (const Json& broken :
         {Json{{"PointsByLevel", Json::array()}}, Json{{"PointsByLevel", {0, -3, 6}}},
          Json{{"PointsByLevel", {0, 30, 20}}}, Json{{"PointsStep", -1}}, Json{{"PointsByLevel", "up"}}}) {
        EXPECT_EQ(override(engine::BuildInfo::Timestamp(), broken), 400) << broken;
    }
    EXPECT_EQ(levelAfter(10), 5);  // still by the override's step
    EXPECT_EQ(Post("settings/configoverrideset", {{"BaselineId", engine::BuildInfo::Timestamp()}, {"Json", ""}}).Status,
              200);
    // Without an override, the game's own table: its levels need far more points than these.
    std::optional<ClanConfigFile> file = ClanConfigFile::Read(ClanConfigFile::Locate(""));
    ASSERT_TRUE(file);
    // LevelFor needs the total as it will be after the next point, 27. The 5 in the max is the
    // level already reached, which the clan keeps even where the game's table would give less.
    const long long reached = PostJson("clans/get", {{"Id", clanId}}, leader.Token)["Points"].get<long long>() + 1;
    EXPECT_EQ(levelAfter(1),
              std::max(5LL, ClanContributionHandlers::LevelFor(reached, file->PointsByLevel, file->PointsStep)));
}

TEST_F(ClanTest, AClanTableOverrideStoredBrokenIsPassedOverAndClansLevelByTheGamesTable) {
    Player leader = Login("leader");
    const std::string clanId = Found(leader, "Stored broken");
    // Stored before the server refused such tables: a falling one, which no level could be worked out by.
    const Json entry = {{"Name", ClanLevelTable::OverrideName}, {"Json", R"({"PointsByLevel": [0, 30, 20]})"}};
    const std::string payload = Json{{"Version", 1}, {"Overrides", {entry}}}.dump();
    sqlite3* database = nullptr;
    // The row goes straight into the server's database file, because the endpoint answers such a
    // table with 400.
    ASSERT_EQ(sqlite3_open((std::filesystem::path(_folder) / "server.sqlite3").c_str(), &database), SQLITE_OK);
    // The server uses the same file, so wait up to 5000 milliseconds for its locks instead of
    // failing at once as busy.
    sqlite3_busy_timeout(database, 5000);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO overrides (baseline, version, filter, json) VALUES (?, 1, '', ?)", -1,
                       &insert, nullptr);
    const std::string baseline = engine::BuildInfo::Timestamp();
    // Parameters count from 1, in the order of the question marks. SQLITE_TRANSIENT makes SQLite
    // keep its own copy of the text.
    sqlite3_bind_text(insert, 1, baseline.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, payload.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // Has to come before the close, since sqlite3_close refuses a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(insert);
    sqlite3_close(database);

    // The broken override may neither fail this request nor touch the level, so the expected level
    // is worked out from the file alone.
    const long long points = 5000;
    TestReply added =
        Post("clans/addpoints", {{"ClanId", clanId}, {"PlayerId", leader.Id}, {"Points", points}, {"Timestamp", 1}},
             leader.Token);
    EXPECT_EQ(added.Status, 200) << added.Body;
    std::optional<ClanConfigFile> file = ClanConfigFile::Read(ClanConfigFile::Locate(""));
    ASSERT_TRUE(file);
    EXPECT_EQ(PostJson("clans/get", {{"Id", clanId}}, leader.Token)["Level"],
              std::max(1LL, ClanContributionHandlers::LevelFor(points, file->PointsByLevel, file->PointsStep)));
}

TEST(ClanLevelTableTest, AnOverrideReplacesTheMembersItNamesAndPassesOverOthers) {
    const ClanConfigFile file{.PointsByLevel = {0, 100, 300}, .PointsStep = 250};
    // Takes the changes as text rather than as Json, so that an entry with unreadable text can be
    // built too.
    auto payload = [](std::vector<std::pair<std::string, std::string>> entries) {
        Json overrides = Json::array();
        for (auto& [name, changes] : entries) {
            overrides.push_back({{"Name", name}, {"Json", changes}});
        }
        return Json{{"Overrides", overrides}};
    };
    const std::string clan(ClanLevelTable::OverrideName);
    // The override names the step alone, so the levels come from the file unchanged.
    ClanConfigFile steps = ClanLevelTable::Overridden(file, payload({{clan, R"({"PointsStep": 40})"}}));
    EXPECT_EQ(steps.PointsByLevel, file.PointsByLevel);
    EXPECT_EQ(steps.PointsStep, 40);
    // Entries apply one after another. The one for another configuration is ignored, MaxMembers
    // has no place in this table, the text that is not JSON is passed over, and the last entry
    // still sets the step to 7.
    ClanConfigFile both =
        ClanLevelTable::Overridden(file, payload({{"EnergyConfig:Energy", R"({"PointsStep": 1})"},
                                                  {clan, R"({"PointsByLevel": [0, 5], "MaxMembers": 10})"},
                                                  {clan, "not json"},
                                                  {clan, R"({"PointsStep": 7})"}}));
    EXPECT_EQ(both.PointsByLevel, (std::vector<long long>{0, 5}));
    EXPECT_EQ(both.PointsStep, 7);
    // Entries have to rise: with 5 twice, two levels would begin at the same points. Unlike
    // unreadable text, readable changes with wrong values throw.
    EXPECT_THROW(ClanLevelTable::Overridden(file, payload({{clan, R"({"PointsByLevel": [0, 5, 5]})"}})), BadRequest);
    EXPECT_NO_THROW(ClanLevelTable::Check(payload({{clan, R"({"PointsStep": 3})"}})));
    // The step has to be a whole number.
    EXPECT_THROW(ClanLevelTable::Check(payload({{clan, R"({"PointsStep": 2.5})"}})), BadRequest);
}

TEST(ClanLevelTest, LevelsFollowTheTableAndItsStep) {
    struct Case {
        long long Points;
        std::vector<long long> ByLevel;
        long long Step;
        long long Level;
    };
    // A level begins at its exact number of points, so 99 is level 1 and 100 is level 2. Past the
    // last entry each full step adds a level: 799 is 499 past 300, one step of 250, so 3 + 1 = 4,
    // while 800 makes two steps and level 5. A step of 0 ends the climb at the table's last level,
    // and the falling table gives level 1 even at 5000 points.
    for (const Case& level : std::vector<Case>{{0, {0, 100, 300}, 250, 1},
                                               {99, {0, 100, 300}, 250, 1},
                                               {100, {0, 100, 300}, 250, 2},
                                               {300, {0, 100, 300}, 250, 3},
                                               {799, {0, 100, 300}, 250, 4},
                                               {800, {0, 100, 300}, 250, 5},
                                               {5000, {0, 100, 300}, 0, 3},
                                               {5000, {0, 300, 100}, 250, 1}}) {
        EXPECT_EQ(ClanContributionHandlers::LevelFor(level.Points, level.ByLevel, level.Step), level.Level)
            << level.Points;
    }
}

TEST(ClanConfigFileTest, ReadsTheLevelTableAndRefusesABrokenOne) {
    const TestFolder folder;
    const std::filesystem::path file = folder.Path() / "ClanConfig.json";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Read opens it. Each call replaces the former content.
    auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    // Begins with the three bytes of a UTF-8 byte order mark, which must not keep the file from
    // being read.
    write("\xEF\xBB\xBF{\"MaxMembers\": 30, \"PointsByLevel\": [0, 10, 40], \"PointsStep\": 50}");
    std::optional<ClanConfigFile> read = ClanConfigFile::Read(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PointsByLevel, (std::vector<long long>{0, 10, 40}));
    EXPECT_EQ(read->PointsStep, 50);
    // An empty table, a falling one, a negative step, an array in place of the object, and text
    // that breaks off. Read answers with no value, as it does for a missing file.
    for (const std::string& broken : {"{\"PointsByLevel\": []}", "{\"PointsByLevel\": [0, 40, 10]}",
                                      "{\"PointsByLevel\": [0, 10], \"PointsStep\": -5}", "[0, 10]", "{"}) {
        write(broken);
        EXPECT_FALSE(ClanConfigFile::Read(file)) << broken;
    }
    EXPECT_FALSE(ClanConfigFile::Read(folder.Path() / "missing.json"));
    // A path that is given comes back as it is; elsewhere an empty one leads to the game's own
    // table.
    EXPECT_EQ(ClanConfigFile::Locate(file.string()), file);
}

TEST_F(ClanTest, DonationsAndCoinsCountByDayAndSeason) {
    Player leader = Login("leader");
    Player member = Login("member");
    const std::string clanId = FoundWith(leader, "Givers", {member});
    HubTestClient leadersHub(Port(), "access_token=" + leader.Token);
    ASSERT_TRUE(leadersHub.Connected());
    PostJson("clans/addfee", {{"ClanId", clanId}, {"Count", 1}}, member.Token);
    PostJson("clans/addfee", {{"ClanId", clanId}, {"Count", 1}}, member.Token);
    std::optional<Json> push = leadersHub.WaitFor(1, "RefreshClan", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    EXPECT_EQ((*push)["arguments"][0]["Fee"]["PlayfabId"], member.Id);
    EXPECT_EQ(Post("clans/addfee", {{"ClanId", clanId}, {"Count", 5}}, member.Token).Status, 400);

    // Like a batch of points, a report is known by its stamp; it also says which season its coins
    // belong to.
    auto coins = [&](long long amount, long long season, long long stamp) {
        return Post("clans/addcoins", {{"ClanId", clanId}, {"Coins", amount}, {"Season", season}, {"Timestamp", stamp}},
                    member.Token)
            .Status;
    };
    // Season 7 gets 40, and the repeat with stamp 1 adds nothing. The report for season 8 moves
    // the 40 to LastSeasonCoins and starts again at 15. A late one for season 7 is refused, and
    // season -1 counts into the running season: 15 + 5 = 20.
    EXPECT_EQ(coins(40, 7, 1), 200);
    EXPECT_EQ(coins(40, 7, 1), 200);
    EXPECT_EQ(coins(15, 8, 2), 200);
    EXPECT_EQ(coins(5, 7, 3), 409);
    EXPECT_EQ(coins(5, -1, 4), 200);
    // One day on, in seconds: the two donations become yesterday's and today's count is back at 0,
    // while the coins stay as they are.
    _server->Clock().SetOffset(86400);
    Json me = Members(clanId, leader)[1];
    EXPECT_EQ(me["Coins"], 20);
    EXPECT_EQ(me["LastSeasonCoins"], 40);
    EXPECT_EQ(me["LastSeasonNumber"], 7);
    EXPECT_EQ(me["FeeToday"], 0);
    EXPECT_EQ(me["FeeYesterday"], 2);
    // The leader never reported in season 8: his coins count as the last season's.
    EXPECT_EQ(Members(clanId, leader)[0]["LastSeasonNumber"], 0);
}

TEST_F(ClanTest, TheAdministratorSeatsPlayersAndMessagesIntoAClanNamedInTheGame) {
    Player founder = Login("founder");
    const std::string clanId = Found(founder, "Dust Riders");
    HubTestClient foundersHub(Port(), "access_token=" + founder.Token);
    ASSERT_TRUE(foundersHub.Connected());
    // The clan is found by its name in another case, so the administrator needs no id.
    Json seated = PostJson("admin/clan", {{"Name", "dust riders"},
                                          {"Members", {"rival_bo"}},
                                          {"Applicants", {"rival_cy"}},
                                          {"Messages",
                                           {{{"Sender", "rival_bo"}, {"Type", ClanChatLog::Boost}, {"Gift", "Energy"}},
                                            {{"Sender", "rival_bo"}, {"Type", ClanChatLog::Pass}, {"Gift", "Pass"}}}}});
    EXPECT_EQ(seated["Id"], clanId);
    // The founder and rival_bo; an applicant does not count as a member.
    EXPECT_EQ(seated["Members"], 2);
    Json chat = Chat(clanId, founder);
    // The two posted messages are the whole chat, as seating rival_bo writes no join.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[1]["Type"], ClanChatLog::Pass);
    EXPECT_EQ(PostJson("clans/getApplications", {{"ClanId", clanId}}, founder.Token)["Members"][0]["PlayfabId"],
              "rival_cy");
    std::optional<Json> push = foundersHub.WaitFor(1, "RefreshClan", std::chrono::seconds(5));
    ASSERT_TRUE(push);
    // Pushes follow the order of Messages, so the Boost arrives first.
    EXPECT_EQ((*push)["arguments"][0]["Message"]["Type"], ClanChatLog::Boost);
    EXPECT_EQ(Post("admin/clan", {{"Name", "dust riders"}, {"Members", {""}}}).Status, 400);
}

TEST_F(ClanTest, PurchasesBecomeGiftsOnce) {
    Player leader = Login("leader");
    Player buyer = Login("buyer");
    const std::string clanId = FoundWith(leader, "Traders", {buyer});
    // The outer braces make an array that holds a single purchase object.
    Json purchases = {{{"Product", "gems_1"}, {"Id", "order-1"}, {"Timestamp", 1}, {"Tier", 3}}};
    Json body = {{"Id", clanId}, {"PlayerId", buyer.Id}, {"Purchases", purchases}};
    PostJson("clans/purchases", body, buyer.Token);
    // The same purchase sent again adds no second gift.
    Json gifts = PostJson("clans/purchases", body, buyer.Token)["Gifts"];
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["Sender"], buyer.Id);
    EXPECT_EQ(gifts[0]["Tier"], 3);
    EXPECT_EQ(gifts[0]["Id"], "order-1");
    // Gifts belong to the clan, so the leader reads the same list under his own id. Asking under
    // the buyer's id with the leader's token is refused.
    EXPECT_EQ(PostJson("clans/gifts", {{"Id", clanId}, {"PlayerId", leader.Id}}, leader.Token)["Gifts"], gifts);
    EXPECT_EQ(Post("clans/gifts", {{"Id", clanId}, {"PlayerId", buyer.Id}}, leader.Token).Status, 403);
}

TEST_F(ClanTest, AnAnswerToAHelpRequestTheChatNoLongerKeepsDropsThatOneAndCountsTheOthers) {
    Player asker = Login("asker");
    Player helper = Login("helper");
    const std::string clanId = FoundWith(asker, "Menders", {helper});
    Json request = Say(clanId, asker, {{"Type", ClanChatLog::Boost}, {"Gift", "Gold"}});
    // An earlier stamp, at which this chat holds no message, stands for a request that is no
    // longer kept.
    const long long gone = request["Timestamp"].get<long long>() - 100000;
    Json answers = {{{"Timestamp", request["Timestamp"]}, {"Type", ClanChatLog::Boost}, {"Sender", helper.Id}},
                    {{"Timestamp", gone}, {"Type", ClanChatLog::Boost}, {"Sender", helper.Id}}};
    TestReply reply = Post("clans/send", {{"Id", clanId}, {"Messages", answers}}, helper.Token);
    // One lost request must not fail the post, or the answer to the standing request would be lost
    // with it.
    ASSERT_EQ(reply.Status, 200);
    Json stored = Json::parse(reply.Body)["Messages"];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["Help"], Json::array({helper.Id}));
    // Results come in the order of the answers. The one without a request returns under its own
    // stamp, marked Removed and with no helpers.
    EXPECT_EQ(stored[1]["Timestamp"], gone);
    EXPECT_EQ(stored[1]["Removed"], true);
    EXPECT_EQ(stored[1]["Help"], Json::array());
    EXPECT_EQ(Chat(clanId, asker).back()["Help"], Json::array({helper.Id}));
}

TEST_F(ClanTest, TheJoinOfferFillsItsCountWithOpenClansBehindClosedOnes) {
    Player asker = Login("asker");
    Player closer = Login("closer");
    Player opener = Login("opener");
    const std::string closed = Found(closer, "Shut Gate", false);
    const std::string open = Found(opener, "Wide Gate");
    // The points put the closed clan ahead of the open one, which the find below confirms before
    // the offer is tried.
    PostJson("admin/clan", {{"Id", closed}, {"Points", 900}});
    EXPECT_EQ(PostJson("clans/find", {{"Level", 1}}, asker.Token)["Clans"][0]["Id"], closed);
    // Closed clans have to be left out before the Count is applied: cutting the list to one entry
    // first would keep Shut Gate and leave nothing to offer.
    Json offer = PostJson("clans/joinoffer", {{"Level", 1}, {"Count", 1}}, asker.Token)["Clans"];
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0]["Id"], open);
}

TEST_F(ClanTest, APublishedCardShowsTheClanThePlayerIsIn) {
    Player member = Login("member");
    Player loner = Login("loner");
    const std::string clanId = Found(member, "True Colours");
    // Both players claim a clan they are not in. The server must replace the claim with the
    // membership it knows, or a player could appear under another clan's name.
    Json claimed = {{"Id", "SOMEONE-ELSES"}, {"Name", "Borrowed Banner"}, {"Icon", 9}};
    PostJson("player/update", {{"ClanId", "SOMEONE-ELSES"}, {"Info", {{"Name", "Mo"}, {"Clan", claimed}}}},
             member.Token);
    PostJson("player/update", {{"ClanId", "SOMEONE-ELSES"}, {"Info", {{"Name", "Lo"}, {"Clan", claimed}}}},
             loner.Token);
    Json cards = PostJson("player/get", {{"Ids", {member.Id, loner.Id}}}, loner.Token)["Players"];
    EXPECT_EQ(cards[0]["Name"], "Mo");
    EXPECT_EQ(cards[0]["Clan"]["Id"], clanId);
    EXPECT_EQ(cards[0]["Clan"]["Name"], "True Colours");
    // The icon that Found gave the clan, not the claimed 9.
    EXPECT_EQ(cards[0]["Clan"]["Icon"], 2);
    EXPECT_EQ(cards[1]["Clan"]["Id"], "");
    EXPECT_EQ(cards[1]["Clan"]["Name"], "");
}

TEST_F(ClanTest, ADeletedAccountLeavesItsClanAndHandsOnTheLead) {
    Player leader = Login("leader");
    Player member = Login("member");
    Player officer = Login("officer");
    const std::string clanId = FoundWith(leader, "Passing Torch", {member, officer});
    // The officer joined after the member, so his taking the lead below shows that rank goes
    // before time in the clan.
    ToggleOfficer(clanId, officer, leader);

    PostJson("player/delete", {{"Id", leader.Id}}, leader.Token);
    EXPECT_EQ(Roles(Members(clanId, member)), (std::vector<std::pair<std::string, int>>{
                                                  {member.Id, ClanStore::Member}, {officer.Id, ClanStore::Admin}}));
    // Deleting the account counts as leaving, so the chat records it under the deleted player's
    // id.
    Json last = Chat(clanId, member).back();
    EXPECT_EQ(last["Type"], ClanChatLog::Leave);
    EXPECT_EQ(last["Sender"], leader.Id);

    PostJson("player/delete", {{"Id", officer.Id}}, officer.Token);
    PostJson("player/delete", {{"Id", member.Id}}, member.Token);
    // The clan ended with its last member. A new player has to ask, since the accounts of the
    // others are deleted.
    EXPECT_EQ(Post("clans/get", {{"Id", clanId}}, Login("reader").Token).Status, 404);
}

}

}
