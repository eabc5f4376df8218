/*
 * Sends mails with a leaderboard payload through a mailbox row into a popup and reads back the
 * labels its body displays. AddMail stores the mail in the profile, Open builds and shows its row
 * and yields the popup's body, and Shown turns that body's rows into text. The fixture registers
 * its provider under "Board", the id the mails carry, so the payload text decides which rows exist
 * and which body opens. The player id and server address are set before the profile and the menu
 * are built.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/mail/MailBodyLeaderBoard.h"
#include "meta/mail/MailPanelUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// A season's result: the payload names the rows' players, "name:score" each, and an empty name is one still on its
/// way. The player's own row is "me".
class BoardProvider final : public MailboxConfig::IRewardsProvider, public MailboxConfig::ILeaderboardMailProvider {
public:
    RewardList GetRewards(const std::string&, bool) override { return {}; }

    // An empty payload means no board at all, not a board without rows. "Ann:300,me:200" gives Ann
    // the id "id-1" and place 0, and the own row the id "me" and place 1.
    std::optional<Rows> GetLeaderboard(const std::string&, const std::string& payload) const override {
        if (payload.empty()) {
            return std::nullopt;
        }
        Rows rows;
        std::size_t start = 0;
        while (start < payload.size()) {
            // After the last comma find returns npos; the minimum turns that into the payload's
            // size, so start ends one past it and the loop stops.
            const std::size_t end = std::min(payload.find(',', start), payload.size());
            const std::string cell = payload.substr(start, end - start);
            const std::size_t colon = cell.find(':');
            LeaderboardRequests::LeaderboardEntry& row = rows.emplace_back();
            row.Info = New<PublicPlayerInfo>();
            row.Info->Name = cell.substr(0, colon);
            row.Info->PlayfabId = row.Info->Name == "me" ? "me" : "id-" + std::to_string(rows.size());
            row.Score = std::stoi(cell.substr(colon + 1));
            row.Place = static_cast<int>(rows.size()) - 1;
            start = end + 1;
        }
        return rows;
    }

    std::string FormatScore(int score) const override { return std::to_string(score) + " pts"; }
};

/// The mailbox's row and bodies of the game's templates over a profile "me"; the server never answers.
class MailBoardTest : public EngineTest {
protected:
    MailBoardTest() {
        Localization::LoadAtOnce();
        Peer.Reply.clear();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Ref<MailboxConfig> config = New<MailboxConfig>();
        config->RewardMailDedupSeconds = 0;
        config->RewardProviders.push_back({.Id = "Board", .Provider = New<BoardProvider>()});
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{config});
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
    }
    // This body runs before the members are destroyed, so the global current player is cleared
    // before Profile and Peer go.
    ~MailBoardTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Ref<MailboxComponent::Mail> AddMail(const std::string& board) {
        Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Header = "Season results";
        mail->Rewards.push_back({.Id = "Board", .Payload = board});
        Profile->Mailbox().AddMail(mail);
        return mail;
    }

    /// Taps a mail's row and returns the body that opened.
    Handle<MailBodyUI> Open(const Ref<MailboxComponent::Mail>& mail) {
        Handle<MailPanelUI> row = Instantiate(Templates::Load<MailPanelUI>("Mail/MailRow"));
        row->Init(mail, {});
        // OnShow acts as the tap. The popup is looked up only after frames have run, and an empty
        // handle comes back if none is active.
        row->OnShow();
        RunFrames();
        const Handle<SceneObject> popup = UI::ActivePopup();
        return popup ? popup->GetComponent<MailBodyUI>() : Handle<MailBodyUI>();
    }

    static std::vector<std::string> Shown(const MailBodyLeaderBoard& body) {
        std::vector<std::string> rows;
        for (const Handle<LeaderboardElementUI>& row :
             body.BoardContainer->GetComponentsInChildren<LeaderboardElementUI>()) {
            // The score is the label's text, so it already carries the " pts" that FormatScore
            // adds.
            rows.push_back(row->Name->GetText() + " " + row->Score->GetText());
        }
        return rows;
    }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
};

TEST_F(MailBoardTest, AMailWithABoardOpensTheBodyThatShowsItsRows) {
    const Handle<MailBodyUI> body = Open(AddMail("Ann:300,me:200,Bob:100"));
    const Handle<MailBodyLeaderBoard> board = Cast<MailBodyLeaderBoard>(body);
    ASSERT_TRUE(board) << "the body with a board opens";
    EXPECT_EQ(Shown(*board), (std::vector<std::string>{"Ann 300 pts", "me 200 pts", "Bob 100 pts"}));

    // A fill that only appended would leave six rows here.
    board->Init(board->Mail);
    RunFrames();
    EXPECT_EQ(Shown(*board).size(), 3u) << "a second fill replaces the rows";
}

// The third cell, ":100", has an empty name. Ann's name is known, yet her row is held back too,
// since one missing name reduces the board to the own row.
TEST_F(MailBoardTest, WhileARivalsNameIsOnItsWayOnlyTheOwnRowShows) {
    const Handle<MailBodyLeaderBoard> board = Cast<MailBodyLeaderBoard>(Open(AddMail("Ann:300,me:200,:100")));
    ASSERT_TRUE(board);
    EXPECT_EQ(Shown(*board), (std::vector<std::string>{"me 200 pts"}));
}

// The empty payload makes the provider return nullopt; a body still opens, but it is not the board
// kind.
TEST_F(MailBoardTest, AMailWithoutABoardOpensThePlainBody) {
    const Handle<MailBodyUI> body = Open(AddMail(""));
    ASSERT_TRUE(body);
    EXPECT_FALSE(Cast<MailBodyLeaderBoard>(body));
}

}
}
