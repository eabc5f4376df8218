/*
 * Checks over live hub connections who hears a clan chat line. Three players are put into one clan
 * by plain requests, four hubs are opened for them, and only then do two different members each
 * send a line. What arrives at each hub, and in which order, tells who was served and who was left
 * out.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

#include "server/ClanChatLog.h"

namespace server {

namespace {

using std::chrono::seconds;

/// A clan's push goes out once, framed for all its members together: each connection of every member but the one
/// who caused it gets it.
class ClanPushTest : public ServerFixture {
protected:
    std::string Found(const Player& leader) {
        return PostJson("clans/create", {{"Name", "Dune Wardens"}, {"Icon", 1}, {"Open", true}}, leader.Token)["Id"];
    }

    void Join(const Player& player, const std::string& clanId) {
        PostJson("clans/acceptInvite", {{"ClanId", clanId}, {"Id", player.Id}}, player.Token);
    }

    void Say(const std::string& clanId, const Player& sender, const std::string& text) {
        PostJson(
            "clans/send",
            {{"Id", clanId}, {"Message", {{"Type", ClanChatLog::Message}, {"Sender", sender.Id}, {"Message", text}}}},
            sender.Token);
    }

    // Takes the next RefreshClan push, waiting up to five seconds, so repeated calls on one hub
    // read the lines in the order they came. When none arrives, the text "(none)" makes the
    // comparison fail readably instead of reading an empty optional.
    static std::string PushedText(HubTestClient& hub) {
        std::optional<Json> push = hub.WaitFor(1, "RefreshClan", seconds(5));
        if (!push) {
            return "(none)";
        }
        return (*push)["arguments"][0]["Message"]["Message"];
    }
};

TEST_F(ClanPushTest, AChatLineReachesEveryConnectionOfTheOtherMembersButNotItsSender) {
    Player leader = Login("leader");
    Player member = Login("member");
    Player other = Login("other");
    const std::string clanId = Found(leader);
    Join(member, clanId);
    Join(other, clanId);
    HubTestClient leadersHub(Port(), "access_token=" + leader.Token);
    HubTestClient membersPhone(Port(), "access_token=" + member.Token);
    HubTestClient membersTablet(Port(), "access_token=" + member.Token);
    HubTestClient othersHub(Port(), "access_token=" + other.Token);
    ASSERT_TRUE(leadersHub.Connected() && membersPhone.Connected() && membersTablet.Connected() &&
                othersHub.Connected());

    Say(clanId, leader, "first");
    Say(clanId, other, "second");

    // The other's hub is read once only: a second read would wait out its five seconds for a line
    // that must not come.
    EXPECT_EQ(PushedText(membersPhone), "first");
    EXPECT_EQ(PushedText(membersTablet), "first");
    EXPECT_EQ(PushedText(othersHub), "first");
    // The leader's first push is the other's line: his own was not sent back to him.
    EXPECT_EQ(PushedText(leadersHub), "second");
    EXPECT_EQ(PushedText(membersPhone), "second");
    EXPECT_EQ(PushedText(membersTablet), "second");
}

}

}
