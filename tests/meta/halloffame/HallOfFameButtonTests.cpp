#include "core/services/TimeController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/halloffame/HallOfFameConfig.h"
#include "meta/halloffame/screens/HallOfFameButton.h"
#include "meta/halloffame/screens/HallOfFameUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

constexpr int Now = 1772445600;
constexpr int SeasonLength = 1000;

/// A logged-in player whose league season 3 is over and whose server is a peer that refuses every request, with the
/// hall's button on an interface that popups open in.
class HallOfFameButtonTest : public EngineTest {
protected:
    HallOfFameButtonTest() {
        Localization::LoadAtOnce();
        Peer.Reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Season->Enabled = true;
        Season->StartNum = 0;
        Season->StartTime = Now - 3 * SeasonLength - 10;
        Season->Interval = SeasonLength;
        Season->Duration = SeasonLength;
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Season, Hall, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        Button = Instantiate(Templates::Require("HallOfFame/HallOfFameButton"))->GetComponent<HallOfFameButton>();
    }
    ~HallOfFameButtonTest() override {
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetProfile(nullptr);
        IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
        TimeController::Instance().SetServerTimestamp(0);
    }

    void AnswerFor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Peer.Poll();
            RunFrames();
        }
    }

    engine::LoopbackListener Peer;
    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    Ref<HallOfFameConfig> Hall = New<HallOfFameConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Handle<HallOfFameButton> Button;
};

}

TEST_F(HallOfFameButtonTest, TapsWaitWhileTheWinnersAreAskedForAndTheHallOpensOnTheAnswer) {
    ASSERT_TRUE(Button);
    Button->Show();
    ASSERT_FALSE(Profile->HallOfFame().GetRecords().Players.empty()) << "the past seasons are asked for";
    EXPECT_TRUE(InputBlockerUI::IsShown());
    EXPECT_EQ(UI::PopupsCount(), 0);
    AnswerFor(60);
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_FALSE(InputBlockerUI::IsShown());
    ASSERT_EQ(UI::PopupsCount(), 1) << "a failed answer shows what the hall knows";
    EXPECT_TRUE(UI::ActivePopup()->GetComponent<HallOfFameUI>());
}

}
