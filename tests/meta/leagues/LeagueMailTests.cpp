/*
 * Follows a season-end mail from arrival to its outcome. The mail goes into the mailbox with an
 * unprocessed league reward; the processor asks the server for the final board, here a loopback
 * peer with a prepared answer, and then either rewrites the reward with the player's place and
 * nearby rows or removes the mail. The answer must be set with ServeBoard before SendSeasonEnd,
 * and RunUntil then runs until the wanted outcome appears.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Serializer.h"
#include "meta/leagues/LeagueMailRewards.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

/// The season-end mail of a cascade season on a profile whose server is a loopback peer that serves the final board.
class LeagueMailTest : public EngineTest {
protected:
    LeagueMailTest() {
        Localization::LoadAtOnce();
        // The address is replaced before the profile is made, so its requests go to the loopback
        // peer.
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        TimeController::Instance().SetServerTimestamp(1772445600);
        // One-based ranges 1, 2-3, 4-10 and 11-200; a place past 200 earns nothing.
        Rewards->RewardsPlaces = {1, 3, 10, 200};
        Rewards->BaseRewards = {New<GemsReward>()};
        Rewards->RewardsByLeague = {{.Leagues = {{.Places = {100, 50, 20, 5}}}}};
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::CascadeSeason;
        board.Rewards = Rewards;
        Leagues->Leaderboards = {board};
        // The processor deals with the mail while its reward is still unprocessed; the provider,
        // found by the id "League", turns the finished payload into rewards.
        Mail->RewardProcessors = {New<LeagueComponent::RewardProcessor>()};
        Mail->RewardProviders = {{.Id = "League", .Provider = New<LeagueComponent::MailRewardProvider>()}};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Leagues, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~LeagueMailTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// The final board's answer, with the player at a zero-based place among others.
    void ServeBoard(int playerPlace) {
        std::string records;
        // Twenty rows, where place n scores 1000 - n. The player takes over the row at the given
        // place, so the ids stay unique.
        for (int place = 0; place < 20; ++place) {
            const std::string id = place == playerPlace ? "me" : "p" + std::to_string(place);
            records += (records.empty() ? "" : ",") + std::string(R"({"PlayfabId": ")") + id + R"(", "Place": )" +
                       std::to_string(place) + R"(, "Score": )" + std::to_string(1000 - place) + "}";
        }
        // A place outside the twenty rows gets a record of its own at the end. The leading comma
        // is right because the loop has already written rows.
        if (playerPlace >= 20) {
            records += R"(,{"PlayfabId": "me", "Place": )" + std::to_string(playerPlace) + R"(, "Score": 1})";
        }
        const std::string body = R"({"Records": [)" + records + "]}";
        Peer.ReplyJson(body);
    }

    // The returned mail is the same object that the mailbox holds, so a test can watch its rewards
    // change.
    Ref<MailboxComponent::Mail> SendSeasonEnd() {
        LeagueComponent::RewardProcessor::Payload payload;
        payload.Type = LeaderboardType::CascadeSeason;
        payload.Name = "CascadeSeason-3";
        payload.Season = 3;
        Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Id = Profile->Mailbox().GetNextId();
        mail->Header = "mail.cascadeseason.header";
        mail->Text = "mail.cascadeseason.text";
        // The payload travels as a JSON string, and this id marks the reward as one that still
        // needs the final board.
        mail->Rewards = {{.Id = "LeagueNotProcessed", .Payload = Serializer::Write(payload).Dump()}};
        Profile->Mailbox().AddMail(mail);
        return mail;
    }

    void RunUntil(const std::function<bool()>& done) { RunUntilAnswered(Peer, done); }

    bool Kept(const Ref<MailboxComponent::Mail>& mail) const {
        // The cast is unchecked and relies on the mailbox's saved data being its Model. The search
        // compares references, so it finds this mail and not one that merely looks alike.
        const auto& mails = static_cast<MailboxComponent::Model&>(*Profile->Mailbox().SavedData()).Mails;
        return std::ranges::find(mails, mail) != mails.end();
    }

    // Declared first, so it is ready before the constructor body asks for its address and is
    // destroyed after the other members.
    engine::LoopbackListener Peer;
    Ref<LeagueRewardsConfig> Rewards = New<LeagueRewardsConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(LeagueMailTest, APlaceThatEarnsTurnsTheMailIntoTheRewardWithTheRowsAroundThePlayer) {
    ServeBoard(10);
    const Ref<MailboxComponent::Mail> mail = SendSeasonEnd();
    // The change of id is the sign that the answer has arrived and been worked in.
    RunUntil([&] { return mail->Rewards[0].Id == "League"; });
    ASSERT_EQ(mail->Rewards[0].Id, "League");
    ASSERT_EQ(Peer.Requests.size(), 1u) << "one request while it runs";
    EXPECT_NE(Peer.Requests[0].Body.find(R"("Id":"CascadeSeason-3")"), std::string::npos) << Peer.Requests[0].Body;

    LeagueComponent::MailRewardProvider::Payload payload;
    // The payload has changed its type along with the id: it is now the provider's, with place,
    // score and rows.
    Serializer::Read(payload, engine::Json::Parse(mail->Rewards[0].Payload));
    EXPECT_EQ(payload.Place, 10);
    // Place 10 of the served board has 1000 - 10 = 990 points.
    EXPECT_EQ(payload.Score, 990);
    EXPECT_EQ(payload.Season, 3);
    // Five rows with the player in the middle: places 8 to 12, so "me" is at index 2.
    ASSERT_EQ(payload.Board.size(), 5u);
    EXPECT_EQ(payload.Board.front().Place, 8);
    EXPECT_EQ(payload.Board[2].Id, "me");

    const RewardList rewards = mail->GetRewards(*Mail, false);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 5) << "place 11 lies in the fourth range";
    EXPECT_TRUE(Kept(mail));
}

TEST_F(LeagueMailTest, APlaceBeyondTheRewardsRemovesTheMail) {
    // Zero-based 249 is place 250, past the last range of 200, and with nothing to give the mail
    // is taken out of the mailbox.
    ServeBoard(249);
    const Ref<MailboxComponent::Mail> mail = SendSeasonEnd();
    RunUntil([&] { return !Kept(mail); });
    // Checks the outcome itself, in case the run ended without the mail having gone.
    EXPECT_FALSE(Kept(mail));
}

}
}
