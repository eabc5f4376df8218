/*
 * Checks that choosing a language cancels the planned reminders only when the language really
 * changes, while the list closes either way. A profile loaded from JSON holds one reminder, and a
 * counting system takes the place of the platform's notifications. Choosing runs the list's own
 * routine over several frames. Language, notification system and current profile are static state,
 * which the destructor resets for later tests.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/menu/SwitchLanguageUI.h"
#include "meta/menu/UI.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/notifications/scheduled/ScheduledNotificationsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A system that counts the reminders it was told to cancel.
class CountingSystem final : public ILocalNotificationImplementation {
public:
    int Cancels = 0;

    void CancelNotification(int) override { ++Cancels; }
};

/// The language list of the game's template over a profile with one reminder planned.
class SwitchLanguageTest : public EngineTest {
protected:
    SwitchLanguageTest() {
        Localization::LoadAtOnce();
        // Exactly one reminder, so one cancel is the count expected after a real change.
        const Json record =
            Json::Parse(R"({ "ScheduledNotifications": { "Scheduled": [{ "Id": 1, "Timestamp": 1900000000 }] } })");
        Profile = New<PlayerProfile>("Local", ProfileModel::FromJson(record), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(Profile);
        Spawn(R"({ "Template": "GameManagers" })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        RunFrames();
        // Put in place last, so that nothing from the frames the spawned objects have just run is
        // counted.
        LocalNotifications::Implementation = System;
    }

    ~SwitchLanguageTest() override {
        Localization::SetLanguage(SystemLanguage::English);
        LocalNotifications::Implementation = nullptr;
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    /// Chooses the language in a new list; whether the list closed and told its opener.
    bool Choose(SystemLanguage language) {
        const Handle<SwitchLanguageUI> list =
            UI::ShowPopup(Templates::Load<SwitchLanguageUI>("Menu/Settings/SwitchLanguage"));
        bool told = false;
        list->OnSwitchLanguage = [&told] { told = true; };
        // The switch is a routine spread over frames, so frames must run before the result is
        // read. They also run before told goes out of scope, as the callback holds it by
        // reference.
        list->StartRoutine(list->SwitchLanguage(language));
        RunFrames(10);
        // Both must hold: the opener was told, and the handle is empty because the list is
        // destroyed.
        return told && !list;
    }

    Ref<CountingSystem> System = New<CountingSystem>();
    Ref<PlayerProfile> Profile;
};

TEST_F(SwitchLanguageTest, OnlyAChangeOfLanguageCancelsTheRemindersButEveryChoiceCloses) {
    // Sets the starting language outright, so that choosing English next is surely no change.
    Localization::SetLanguage(SystemLanguage::English);
    EXPECT_TRUE(Choose(SystemLanguage::English));
    EXPECT_EQ(System->Cancels, 0) << "the same language keeps the reminders";

    EXPECT_TRUE(Choose(SystemLanguage::Russian));
    EXPECT_EQ(System->Cancels, 1);
    // The profile's own plan is emptied as well as the system's, so the two stay in step.
    EXPECT_TRUE(Profile->ScheduledNotifications().Scheduled().empty());
    EXPECT_EQ(Localization::Language(), SystemLanguage::Russian);
}

}
}
