/*
 * Tests the settings popup where it touches notifications, privacy and other popups.
 * AnsweringSystem takes the place of the platform's notification service and replies at once, so a
 * click can be checked on the next line. The permission status, the data protection flag and the
 * installed implementation are static state shared with the popup: the tests set what they need
 * before Open, and the fixture's destructor resets the flag and the implementation.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/menu/GameSettingsPopup.h"
#include "meta/menu/UI.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A system that answers a permission request with a set status.
class AnsweringSystem final : public ILocalNotificationImplementation {
public:
    PermissionStatus Answer = PermissionStatus::Allowed;

    // Calls back before it returns, so the answer has been handed over by the time the click
    // handler ends.
    void RequestNotificationPermission(std::function<void(PermissionStatus)> onComplete) override {
        onComplete(Answer);
    }
};

/// The settings of the game's template over a profile, with a system that answers as told.
class GameSettingsPopupTest : public EngineTest {
protected:
    GameSettingsPopupTest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MailboxConfig>()});
        IGetCurrentPlayer::SetProfile(Profile);
        Spawn(R"({ "Template": "GameManagers" })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        RunFrames();
        // Installed last, after the game managers have had their frames, so it replaces whatever
        // their start may have set.
        LocalNotifications::Implementation = System;
    }

    ~GameSettingsPopupTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        LocalNotifications::Implementation = nullptr;
        // The flag is static, so the true set by the privacy test would otherwise carry over into
        // the next test.
        CheckAgreements::GDPR.Set(false);
    }

    Handle<GameSettingsPopup> Open() {
        const Handle<GameSettingsPopup> popup =
            UI::ShowPopup(Templates::Load<GameSettingsPopup>("Menu/Settings/GameSettings"));
        // The frames let the popup set up its switches and buttons before a test reads them.
        RunFrames();
        return popup;
    }

    Ref<AnsweringSystem> System = New<AnsweringSystem>();
    Ref<PlayerProfile> Profile;
};

TEST_F(GameSettingsPopupTest, NotificationsTurnOffAsTheirOwnChoiceAndOnAsThePlatformAnswers) {
    LocalNotifications::SetPermissionStatus(PermissionStatus::Allowed);
    const Handle<GameSettingsPopup> popup = Open();
    EXPECT_TRUE(popup->NotificationButtonSwitch->IsOn);

    // Turning off does not follow the platform: the system would still answer Allowed here, yet
    // the status becomes the app's own block.
    popup->OnNotificationButtonClick();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), PermissionStatus::NotificationsBlockedForApp);
    EXPECT_FALSE(popup->NotificationButtonSwitch->IsOn);

    // Turning on asks the platform, and its answer replaces the app's own block, so a refusal
    // leaves the status at Denied.
    System->Answer = PermissionStatus::Denied;
    popup->OnNotificationButtonClick();
    EXPECT_EQ(LocalNotifications::GetPermissionStatus(), PermissionStatus::Denied);
    EXPECT_FALSE(popup->NotificationButtonSwitch->IsOn) << "the switch follows the platform's answer";

    // The switch is still off after the refusal, so the next click asks again instead of turning
    // off.
    System->Answer = PermissionStatus::Allowed;
    popup->OnNotificationButtonClick();
    EXPECT_TRUE(popup->NotificationButtonSwitch->IsOn);
}

TEST_F(GameSettingsPopupTest, OutsideTheDataProtectionRulesPrivacyOpensThePolicyAndTheConsentFormIsHidden) {
    CheckAgreements::GDPR.Set(false);
    const Handle<GameSettingsPopup> outside = Open();
    EXPECT_FALSE(outside->ManagePrivacyButton->GetSceneObject().IsActiveSelf());
    outside->Privacy();
    RunFrames();
    EXPECT_FALSE(SystemMessageUI::CurrentBox) << "the policy's address goes to the browser; no form opens";
    // The first popup is removed so that the second one opens on its own, under the changed flag.
    Destroy(outside->GetSceneObject());

    CheckAgreements::GDPR.Set(true);
    const Handle<GameSettingsPopup> inside = Open();
    EXPECT_TRUE(inside->ManagePrivacyButton->GetSceneObject().IsActiveSelf());
    // The same call now ends in a message box, known as the consent form by its description.
    inside->Privacy();
    RunFrames();
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_EQ(SystemMessageUI::CurrentBox->MessageText->GetText(), Localization::Get("ads_consent.description"));
}

TEST_F(GameSettingsPopupTest, ThePromoCodeAndTheServersOpenTheirPopups) {
    const Handle<GameSettingsPopup> popup = Open();
    popup->OnPromoCode();
    EXPECT_EQ(UI::GetLastPopupName(), "PromoCodePopup");
    // Raised through the button, so the link from the button to its handler is covered too, while
    // OnPromoCode above is called directly. The promo code popup has not been closed, so the new
    // one must become the last.
    popup->ChangeServerButton->onClick().Raise();
    EXPECT_EQ(UI::GetLastPopupName(), "ServerSelection");
}

}
}
