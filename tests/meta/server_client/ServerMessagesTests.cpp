/*
 * Pins the wire format of the server messages and the path and body that client methods post. The
 * plain tests turn message structs into JSON text and back without a server. The endpoint tests
 * pass a sending lambda to a shared helper, which clears the listener, waits for the lambda's
 * completion callback and hands back the request received. The fixture's standard reply also
 * disables a feature through its headers, which lets a test see whether a call takes those headers
 * in.
 */
#include "ServerClientTest.h"
#include "core/components/display/ViewHolders.h"
#include "engine/reflect/Serializer.h"
#include "engine/scene/SceneIndex.h"
#include "engine/ui/Label.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;

// Compares as exact text, so a renamed field, a changed default or a different field order shows
// up as a failure.
template <class T>
std::string Written(const T& body) {
    return engine::Serializer::Write(body).Dump();
}

// Reads into a default-constructed body, so fields absent from the JSON keep their defaults.
template <class T>
T Read(std::string_view json) {
    T body;
    engine::Serializer::Read(body, engine::Json::Parse(json));
    return body;
}

TEST(ServerMessagesTest, DefaultsAndEnumerationsTravelAsTheBodiesSay) {
    // Enumerations travel as numbers: Linked is written as 1.
    EXPECT_EQ(Written(RelinkSocialRequest{.ChosenAccount = ChosenAccountType::Linked}),
              R"({"ProviderType":0,"Token":"","ChosenAccount":1,"DeviceId":""})");
    EXPECT_EQ(Written(ClanFindRequest{.Name = "Dust"}),
              R"({"Name":"Dust","Level":0,"Season":-1,"Basket":-1,"Power":0})");
    EXPECT_EQ(Written(LeaderboardRequest{.Id = "Turrhold"}),
              R"({"Id":"Turrhold","PlayerId":"","From":0,"Count":0,"CountAroundPlayer":-1,"Ban":false})");
    EXPECT_EQ(ClanJoinOfferRequest{}.Count, 5);
    EXPECT_EQ(LikeRequest{}.Count, 1);

    const auto bucket =
        Read<LeagueBucketResponse>(R"({"League":3,"Rewards":[{"Place":2,"Board":[{"Id":"p"}]}],"X":1})");
    // Neither SeasonBasket nor the reward's own League is in the JSON, so both stay -1. The outer
    // League of 3 is not passed down to the reward.
    EXPECT_EQ(bucket.SeasonBasket, -1);
    ASSERT_EQ(bucket.Rewards.size(), 1u);
    EXPECT_EQ(bucket.Rewards[0].League, -1);
    EXPECT_EQ(bucket.Rewards[0].Board.at(0).Id, "p");
}

class ServerEndpointsTest : public ServerClientTest {
protected:
    ServerEndpointsTest() {
        // Tests that need another answer replace this reply before they send.
        Server.Reply = Ok("{}", "X-Env-T: 1800000000\r\nX-Env-D: Pvp\r\n");
        Client = New<ServerHttpRequests>();
    }

    /// Sends one request through the method and returns the head and body that the server received.
    template <class Send>
    engine::LoopbackListener::Request Sent(Send send) {
        // Drops earlier requests so that the first entry belongs to this call.
        Server.Requests.clear();
        bool done = false;
        send([&done] { done = true; });
        RunUntil([&done] { return done; });
        // If nothing arrived, an empty request is returned and the caller's comparison fails,
        // where reading the first entry would throw.
        return Server.Requests.empty() ? engine::LoopbackListener::Request{} : Server.Requests.at(0);
    }

    Ref<ServerHttpRequests> Client;
};

TEST_F(ServerEndpointsTest, EachMethodPostsItsPathAndBody) {
    using Done = std::function<void()>;
    // The space that ends each line closes the path, so a longer path with the same beginning does
    // not match.
    const struct {
        std::string Line;
        std::string Body;
        std::function<void(Ref<ServerHttpRequests>, Done)> Send;
    } cases[] = {
        {"POST /clans/getinvites ", "{}",
         [](auto client, Done done) { client->GetClanInvitations([done](auto*, bool) { done(); }); }},
        {"POST /auth/linkedSocials ", "",
         [](auto client, Done done) { client->GetLinkedSocials([done](auto*, bool) { done(); }); }},
        {"POST /friends/like ", R"({"Id":"p2","Count":3})",
         [](auto client, Done done) { client->LikePlayer("p2", 3, [done](auto*, bool) { done(); }); }},
        {"POST /clans/members ", R"({"ClanId":"c1","Id":""})",
         [](auto client, Done done) { client->GetClanMembers("c1", [done](auto*, bool) { done(); }); }},
        {"POST /save/load ", "",
         [](auto client, Done done) {
             // The client's type is deduced here, so the template keyword is needed for the angle
             // bracket to open an argument list.
             client->template LoadPlayerData<EmptyResponse>([done](auto*, bool) { done(); });
         }},
        {"POST /settings/version ", "{}", [](auto client, Done done) { client->Ping([done](bool) { done(); }, 5); }},
        {"POST /clans/purchases ",
         R"({"Id":"c1","PlayerId":"p1","Purchases":[{"Product":"gems_1","Id":"t1","Timestamp":5,"Tier":2}]})",
         [](auto client, Done done) {
             // This list is destroyed when the lambda returns, before a frame runs, so the body
             // has to be built from it during the call.
             const std::vector<PurchaseComponent::PurchaseInfo> purchases = {
                 {.Product = "gems_1", .Id = "t1", .Timestamp = 5, .Tier = 2}};
             client->SendPurchaseToClan("c1", "p1", purchases, [done](const std::vector<ClanGift>*) { done(); });
         }},
    };
    for (const auto& entry : cases) {
        const auto request = Sent([&](Done done) { entry.Send(Client, done); });
        EXPECT_THAT(request.Head, HasSubstr(entry.Line));
        EXPECT_EQ(request.Body, entry.Body) << entry.Line;
    }
}

// An optional size keeps a failed call apart from a clan with no gifts: two gifts give 2, while
// status 500 gives a null list and so no value.
TEST_F(ServerEndpointsTest, APurchaseReportToTheClanAnswersWithTheClansGiftsOrNothing) {
    std::vector<std::optional<std::size_t>> answers;
    const auto send = [&](std::function<void()> done) {
        Client->SendPurchaseToClan("c1", "p1", std::vector<PurchaseComponent::PurchaseInfo>{},
                                   [&answers, done](const std::vector<ClanGift>* gifts) {
                                       answers.push_back(gifts ? std::optional(gifts->size()) : std::nullopt);
                                       done();
                                   });
    };
    Server.Reply = Ok(R"({"Gifts":[{"Id":"g1","Tier":1},{"Id":"g2","Tier":2}]})");
    Sent(send);
    Server.Reply = Status(500);
    Sent(send);
    TakeError("WWW Error");

    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{2u, std::nullopt}));
}

// The order matters. The first two calls get the same headers as the last and must leave Pvp
// enabled; CheckServer then disables it, which proves the headers would have worked.
TEST_F(ServerEndpointsTest, TheDeviceSwapAndTheProbeNeverFeedTheEnvelope) {
    Sent([&](std::function<void()> done) {
        Client->SwapDevice(DeviceAuthRequest{"d"}, [done](const AuthResponse*, bool) { done(); });
    });
    Sent([&](std::function<void()> done) { Client->Ping([done](bool) { done(); }, 5); });
    EXPECT_FALSE(MaintenanceHandler::IsFeatureDisabled("Pvp"));
    Sent([&](std::function<void()> done) { Client->CheckServer([done](const VersionResponse*, bool) { done(); }, 5); });
    EXPECT_TRUE(MaintenanceHandler::IsFeatureDisabled("Pvp"));
}

TEST_F(ServerEndpointsTest, APurchaseThatCannotStartShowsTheServerErrorWithoutBeingAsked) {
    Localization::LoadAtOnce();
    Server.Reply = Status(500);
    Sent([&](std::function<void()> done) {
        Client->StartInApp(PurchaseVerificationRequest{.ProductId = "gems_1"},
                           [done](const ValidatePurchaseResponse*, bool) { done(); });
    });
    std::vector<std::string> shown;
    // Inactive objects are searched too, so this finds the label's text whether or not it is
    // active. The cast below relies on the search returning only TextUI components.
    for (Component* component : engine::SceneIndex::Find(TypeOf<TextUI>(), engine::Inactive::Include)) {
        shown.push_back(static_cast<TextUI*>(component)->Text->GetText());
    }
    // Other labels may exist in the scene, so the message only has to be among them.
    EXPECT_THAT(shown, testing::Contains(Localized("server.error")));
    TakeError("WWW Error");
}

}
}
