/*
 * Drives the settings tooltip with taps, back presses and mailbox changes, and reads the outcome
 * from the active flags of its panel and badge. The fixture makes a profile current whose mailbox
 * the badge test fills and then marks as read. Back presses enter as Escape key events and get
 * frames to be handled, while the badge is checked after an explicit Refresh.
 */
#include "engine/input/InputFeed.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/settings/SettingsTooltipUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class SettingsTooltipTest : public EngineTest {
protected:
    SettingsTooltipTest() {
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        _profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MailboxConfig>()});
        IGetCurrentPlayer::SetProfile(_profile);
    }

    // The current profile is shared state that outlives the fixture, so it is cleared here.
    ~SettingsTooltipTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    Handle<SettingsTooltipUI> Tooltip() {
        // Both children start inactive, so an active flag seen later comes from the tooltip.
        return SpawnWith<SettingsTooltipUI>(R"({ "SettingsTooltipUI": { "Notification": "Badge", "Panel": "Panel" },
            "Children": [{ "Name": "Badge", "Active": false }, { "Name": "Panel", "Active": false }] })");
    }

    static void PressBack() {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(2);
    }

    void AddUnreadMail() {
        Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
        mail->Header = "Welcome";
        _profile->Mailbox().AddMail(mail);
    }

    Ref<PlayerProfile> _profile;
};

}

TEST_F(SettingsTooltipTest, EachTapOpensOrClosesThePanelAndTheBackKeyFoldsIt) {
    const Handle<SettingsTooltipUI> tooltip = Tooltip();
    int defaultBacks = 0;
    // The action captures a local counter by reference, so it has to be removed before the test
    // returns.
    AndroidBackButton::DefaultBackButtonAction = [&defaultBacks] { ++defaultBacks; };
    tooltip->OnTap();
    EXPECT_TRUE(tooltip->Panel->IsActiveSelf());
    tooltip->OnTap();
    EXPECT_FALSE(tooltip->Panel->IsActiveSelf());

    // The panel is opened again so that the first back press has something to fold; that press
    // must not reach the default action, and the second one must.
    tooltip->OnTap();
    PressBack();
    EXPECT_FALSE(tooltip->Panel->IsActiveSelf());
    EXPECT_EQ(defaultBacks, 0);
    PressBack();
    EXPECT_EQ(defaultBacks, 1) << "a folded panel leaves the back key to the screen";
    AndroidBackButton::DefaultBackButtonAction = {};
}

TEST_F(SettingsTooltipTest, TheBadgeShowsWhileAnUnreadMailWaitsBehindThePanel) {
    const Handle<SettingsTooltipUI> tooltip = Tooltip();
    tooltip->Refresh();
    EXPECT_FALSE(tooltip->Notification->IsActiveSelf()) << "no mail, no diary config, no game set up";

    AddUnreadMail();
    tooltip->Refresh();
    EXPECT_TRUE(tooltip->Notification->IsActiveSelf());

    _profile->Mailbox().ReadAll();
    tooltip->Refresh();
    EXPECT_FALSE(tooltip->Notification->IsActiveSelf());
}

}
