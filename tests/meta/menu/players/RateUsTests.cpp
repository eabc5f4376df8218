#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/RateUsUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace game {
namespace {

/// The content's rate-us popup over a fresh current profile.
class RateUsTest : public EngineTest {
protected:
    RateUsTest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        Popup = UI::ShowPopup(Templates::Load<RateUsUI>("Players/RateUs"));
        RunFrames();
    }

    int Answer() const { return Profile->Prefs().GetInt("RateUs", 0); }

    Ref<PlayerProfile> Profile;
    Handle<RateUsUI> Popup;
};

TEST_F(RateUsTest, SkippingRecordsNoAnswerAndADislikeShowsTheWayToSupport) {
    EXPECT_FALSE(Popup->FeedbackPanel->IsActiveSelf());
    EXPECT_TRUE(Popup->RewardPanel->IsActiveSelf());
    Popup->OnDislike();
    EXPECT_TRUE(Popup->FeedbackPanel->IsActiveSelf());
    Popup->OnSkip();
    RunFrames();
    EXPECT_FALSE(Popup);
    EXPECT_EQ(Answer(), 0);
}

TEST_F(RateUsTest, ALikeRecordsTheAnswerAndCloses) {
    Popup->OnLike();
    RunFrames();
    EXPECT_FALSE(Popup);
    EXPECT_NE(Answer(), 0);
}

TEST_F(RateUsTest, TheFeedbackLetterEscapesEachFieldAndKeepsTheBlankBeforeAMissingProxy) {
    SupportMail::Facts facts;
    facts.PlayerId = "a&cc=x@y#z?";
    facts.DeviceId = "device-7";
    facts.Version = "1.2.3";
    facts.ServerName = "Production";
    facts.SupportEmail = "help@example.org";
    const std::string address = RateUsUI::FeedbackAddress(facts);
    EXPECT_EQ(address.rfind("mailto:help@example.org?subject=", 0), 0u) << address;
    EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1) << address;
    EXPECT_EQ(std::count(address.begin(), address.end(), '?'), 1) << address;
    EXPECT_EQ(address.find('#'), std::string::npos) << address;
    EXPECT_NE(address.find("Server%3A%20Production%20"), std::string::npos) << address;
}

}
}
