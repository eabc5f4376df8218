/*
 * Follows the rate-us popup from each answer to what it leaves in the profile: skipping stores
 * nothing, a like stores an answer under RateUs, and the gems come once, after a review prompt
 * that went through. The outcome of the prompt is set beforehand through the preference keys of
 * DesktopReviewService, so failure and success can both be played. FeedbackAddress is checked
 * apart from the popup, as it only turns a set of facts into a mail link.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/RateUsUI.h"
#include "meta/notifications/ReviewService.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/game/MenuInterface.h"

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
        SpawnMenuInterface();
        Popup = UI::ShowPopup(Templates::Load<RateUsUI>("Players/RateUs"));
        RunFrames();
    }

    // A missing entry also reads as 0, so 0 means that no answer has been recorded.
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
    RunFrames(5);
    // The result is not checked, because this test does not set how the review request ends.
    TakeError("Review flow request failed");
    EXPECT_FALSE(Popup);
    EXPECT_NE(Answer(), 0);
}

TEST_F(RateUsTest, OnlyTheFirstRatingThatWentThroughPaysItsGems) {
    const int gems = Profile->Resources().Gems();
    const int reward = Popup->GemsRewards;
    ASSERT_GT(reward, 0);
    // The request succeeds and the launch then fails with code 2, so a flow that breaks at its
    // second step must still close the popup and pay nothing.
    engine::Preferences::SetInt(DesktopReviewService::RequestCodeKey, ReviewService::NoError);
    engine::Preferences::SetInt(DesktopReviewService::LaunchCodeKey, 2);
    Popup->OnLike();
    RunFrames(5);
    EXPECT_TRUE(TakeError("Review flow launch failed: 2"));
    EXPECT_FALSE(Popup) << "a failed prompt still closes the popup";
    EXPECT_EQ(Profile->Resources().Gems(), gems);

    engine::Preferences::SetInt(DesktopReviewService::LaunchCodeKey, 0);
    // Two successful ratings in a row: the first pays and the second does not, so the total is
    // gems + reward and not gems + 2 * reward. The failed attempt before them must not have used
    // up the payment.
    for (int rating = 0; rating < 2; ++rating) {
        Popup = UI::ShowPopup(Templates::Load<RateUsUI>("Players/RateUs"));
        RunFrames();
        Popup->OnLike();
        RunFrames(5);
    }
    EXPECT_EQ(Profile->Resources().Gems(), gems + reward);
    EXPECT_EQ(Profile->Prefs().GetInt("RateUsGemsCollected", 0), 1);
}

TEST_F(RateUsTest, TheFeedbackLetterEscapesEachFieldAndKeepsTheBlankBeforeAMissingProxy) {
    SupportMail::Facts facts;
    // The id holds characters with a meaning of their own in a link. Once they are escaped, only
    // the link's own & and ? remain, one of each, and no # at all.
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
    // %3A is a colon and %20 a blank, so this reads "Server: Production " with the blank that
    // stands before a proxy, though the facts name none.
    EXPECT_NE(address.find("Server%3A%20Production%20"), std::string::npos) << address;
}

}
}
