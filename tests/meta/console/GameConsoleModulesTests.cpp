/*
 * Runs the game's console commands and window, and checks what they do to the log, preferences,
 * notifications, clipboard and player profile. The fixture registers the modules and spawns the
 * console. A test sends a line through Console::Command, then looks at the console's Logs, at the
 * Warnings gathered from the engine's log or at stored values. Production commands need
 * EnableAdmin first. The current player is set through a static call, so tests that set one clear
 * it before they end.
 */
#include "core/services/Console.h"
#include "core/services/SubModuleBase.h"
#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvent.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/console/ConsoleErrorButtonUI.h"
#include "meta/console/ConsoleScreen.h"
#include "meta/console/GameConsoleModules.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/notifications/LocalNotificationsDesktop.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class GameConsoleModulesTest : public EngineTest {
protected:
    GameConsoleModulesTest() {
        RegisterGameConsoleModules();
        Spawn(R"({ "Console": {} })");
        // Commands report failures as engine warnings, so these are collected for the tests to
        // count and search.
        _subscription = engine::Log::OnMessage().Add([this](const engine::LogMessage& message) {
            if (message.Kind == engine::LogKind::Warning) {
                Warnings.emplace_back(message.Text);
            }
        });
    }

    // The listener captures this, so it must be removed before the fixture is gone.
    ~GameConsoleModulesTest() override { engine::Log::OnMessage().Remove(_subscription); }

    static Console& TheConsole() { return *Console::Instance(); }

    static int CountLines(const std::string& start) {
        int count = 0;
        for (const auto& line : TheConsole().Logs) {
            // Searching backwards from position 0 can match only at the start, so a line with the
            // text further in is not counted.
            count += line.Text.rfind(start, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> Warnings;

private:
    engine::Subscription _subscription{};
};

TEST_F(GameConsoleModulesTest, ProductionOnlyForAdministrators) {
    TheConsole().Show();
    EXPECT_EQ(CountLines("ActiveRegionalServer: "), 1);
    EXPECT_NE(Console::GetModule("i"), nullptr);
    EXPECT_EQ(Console::GetModule("p"), nullptr);
    Console::Command("p logs");
    // An unknown command is answered in the console's own log and not as an engine warning.
    EXPECT_EQ(TheConsole().Logs.back().Text, "<color=red>Command `p logs` not found</color>");

    Console::EnableAdmin();
    TheConsole().Show();
    // Each Show prints the server line again, hence 2, while the module's import is reported once.
    EXPECT_EQ(CountLines("ActiveRegionalServer: "), 2);
    EXPECT_EQ(CountLines("[ Console ] Module imported: Production"), 1);
    ASSERT_NE(Console::GetModule("production"), nullptr);
    const auto help = Console::GetHelp(*Console::GetModule("p"), "notif", false, false);
    // Three command names begin with "notif"; clearcustomnotifcations only contains it and is left
    // out of this help.
    ASSERT_EQ(help.size(), 3u);
    EXPECT_EQ(help[0], "notification\t[s:text][i:minutes]\t<color=grey>// Schedule notification</color>");
}

TEST_F(GameConsoleModulesTest, NotificationCommandSchedulesTheQuotedText) {
    Spawn(R"({ "LocalNotifications": { "Config": { "Chanels": [ { "Id": "reminders" } ] } } })");
    RunFrames(1);
    Console::EnableAdmin();
    // Names match in any letter case, and runs of spaces shrink to one even inside the quotes, so
    // the stored text is "see you soon".
    Console::Command("P   NOTIFICATION   \"see you   soon\"   5");
    Console::Command("p notification second 10");
    const auto scheduled = LocalNotificationsDesktop::Load();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Id, 1000000);
    EXPECT_EQ(scheduled[0].Text, "see you soon");
    EXPECT_EQ(scheduled[0].Chanel, "reminders");
    // The times are 5 and 10 minutes ahead; comparing them with each other takes the current time
    // out, which leaves 5 * 60 = 300 seconds.
    EXPECT_EQ(scheduled[1].Time - scheduled[0].Time, 300);
    EXPECT_TRUE(LocalNotifications::IsNotificationScheduled(1000001));
    Console::Command("p clearcustomnotifcations");
    EXPECT_TRUE(LocalNotificationsDesktop::Load().empty());
}

TEST_F(GameConsoleModulesTest, ProductionCommandsReportWhatTheyLack) {
    Console::EnableAdmin();
    // No notifications object is spawned in this test, so even a well-formed command ends in a
    // warning. The next one fails because "soon" is not a number of minutes.
    Console::Command("P   NOTIFICATION   \"see you   soon\"   5");
    Console::Command("p notification hello soon");
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_NE(Warnings[0].find("No local notifications component"), std::string::npos);
    EXPECT_NE(Warnings[1].find("not in a correct format"), std::string::npos);
    // Turns on the capture of engine messages, so the error logged next appears in Logs and raises
    // ErrorsCount.
    Console::Command("p logs");
    engine::Log::Error("captured error");
    EXPECT_EQ(TheConsole().Logs.back().Text, "captured error");
    EXPECT_EQ(TheConsole().ErrorsCount, 1);
    EXPECT_TRUE(TakeError("captured error"));

    auto* button = dynamic_cast<ConsoleErrorButtonUI*>(TheConsole().ErrorButton.Get());
    ASSERT_NE(button, nullptr);
    // One error is already counted, yet the button stays hidden until it is enabled. From then on
    // it shows while the console is closed.
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf());
    Console::SetErrorButtonEnabled(true);
    EXPECT_TRUE(button->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(button->ErrorsText->GetText(), "1");
    TheConsole().ShowByButton();
    EXPECT_TRUE(TheConsole().State);
    EXPECT_FALSE(button->GetSceneObject().IsActiveSelf());
    TheConsole().Hide();
    EXPECT_TRUE(button->GetSceneObject().IsActiveSelf());
}

TEST_F(GameConsoleModulesTest, WindowKeepsADistinctBoundedHistory) {
    engine::Preferences::SetString(ConsoleScreen::CommandHistoryKey, "i help\n]\n\n+\nhelp");
    TheConsole().Show();
    auto* screen = dynamic_cast<ConsoleScreen*>(TheConsole().ScreenInstance.Get());
    ASSERT_NE(screen, nullptr);
    // Loading keeps the two commands and drops the blank entry and the lone signs "]" and "+".
    EXPECT_EQ(screen->Commands, (std::vector<std::string>{"i help", "help"}));
    // The trailing spaces are trimmed before the comparison, so the command counts as a repeat and
    // moves to the end instead of being stored twice.
    screen->AddToHistory("i help  ");
    EXPECT_EQ(screen->Commands, (std::vector<std::string>{"help", "i help"}));
    for (int index = 0; index < 50; ++index) {
        screen->AddToHistory("command " + std::to_string(index));
    }
    // 2 + 50 entries exceed the limit of 50, so the two oldest, "help" and "i help", fall off the
    // front.
    EXPECT_EQ(screen->Commands.size(), 50u);
    EXPECT_EQ(screen->Commands.front(), "command 0");
    // The first step back reaches the newest entry, and a step forward from there wraps round to
    // the oldest.
    screen->MovePrev();
    EXPECT_EQ(screen->GetInputText(), "command 49");
    screen->MoveNext();
    EXPECT_EQ(screen->GetInputText(), "command 0");
    EXPECT_EQ(engine::Preferences::GetString(ConsoleScreen::CommandHistoryKey).substr(0, 10), "command 0\n");
}

TEST_F(GameConsoleModulesTest, PlayerIdGoesToTheClipboardAndEconomyFlushes) {
    const Ref<PlayerProfile> profile = New<PlayerProfile>("A1B2C3", New<ProfileModel>(), ProfileConfigs{});
    profile->Load();
    // Set before Show so that the window can print the player's id.
    IGetCurrentPlayer::SetProfile(profile);
    Console::EnableAdmin();
    TheConsole().Show();
    auto* screen = dynamic_cast<ConsoleScreen*>(TheConsole().ScreenInstance.Get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->PlayerData->GetText(), "Id: A1B2C3 LT");
    screen->CopyPlayerId->onClick().Raise();
    EXPECT_EQ(Clipboard::GetText(), "A1B2C3");

    // Gives the flush something to send; no warning afterwards means that the command found the
    // current profile.
    profile->Analytic().AccumulateSpending("Gems", 5, "Shop");
    Console::Command("p flusheconomy");
    EXPECT_TRUE(Warnings.empty());
    IGetCurrentPlayer::SetProfile({});
}

TEST_F(GameConsoleModulesTest, UseInGameInstallsTheCurrentProgressAsAnotherPlayersSave) {
    Console::EnableAdmin();
    // Without a current profile the command has nothing to copy, so it warns and writes no save.
    Console::Command("p useingame Q token 3");
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("Player profile not loaded"), std::string::npos);
    EXPECT_FALSE(Preferences::HasKey("PlayerProfile_Q"));

    const Ref<PlayerProfile> profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
    profile->Load();
    profile->Resources().AddGems(40, "Script");
    IGetCurrentPlayer::SetProfile(profile);
    // A key that has nothing to do with the save shows that the old preferences are cleared before
    // the new ones are written.
    Preferences::SetString("Leftover", "yes");
    Console::Command("p useingame Q header.payload.signature 7");
    // Still the one warning from the first attempt, so this run succeeded.
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_FALSE(Preferences::HasKey("Leftover"));
    EXPECT_EQ(Preferences::GetString("PlayfabId"), "Q");
    EXPECT_EQ(Preferences::GetString("JwtAuthToken"), "header.payload.signature");
    EXPECT_EQ(Preferences::GetInt("PlayerProfile_VersionQ"), 7);
    const Json stored = Json::Parse(Preferences::GetString("PlayerProfile_Q"));
    const Ref<PlayerProfile> installed = New<PlayerProfile>("Q", ProfileModel::FromJson(stored), ProfileConfigs{});
    // Compared with the source profile's total and not with 40, so gems that a new profile may
    // start with make no difference.
    EXPECT_EQ(installed->Resources().Gems(), profile->Resources().Gems());
    IGetCurrentPlayer::SetProfile({});
}

TEST_F(GameConsoleModulesTest, TheErrorButtonIsDraggedKeptInsideAndRemembered) {
    Console::EnableAdmin();
    Console::Command("p logs");
    Console::SetErrorButtonEnabled(true);
    auto* button = dynamic_cast<ConsoleErrorButtonUI*>(TheConsole().ErrorButton.Get());
    ASSERT_NE(button, nullptr);
    // Lets the button be laid out, since the expected position below depends on its width.
    RunFrames(1);
    auto& face = *button->Button->GetSceneObject().GetComponent<engine::RectTransform>();
    engine::PointerEvent event;
    button->OnPotentialDrag(event);
    event.Delta = {-100000.0f, 0.0f};
    button->OnDrag(event);
    EXPECT_TRUE(button->Dragged);
    button->OnEndDrag(event);
    // Half the face's width is all that is left of a push of 100000 units to the left; the
    // corrected position is also the one saved.
    EXPECT_FLOAT_EQ(face.AnchoredPosition().X, face.LocalRect().Width * 0.5f) << "snapped back inside";
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat(ConsoleErrorButtonUI::PositionXKey), face.AnchoredPosition().X);

    bool opened = false;
    // Init replaces the action but keeps the mark of the finished drag, so the next click is still
    // ignored.
    button->Init([&opened] { opened = true; }, {});
    button->Button->onClick().Raise();
    EXPECT_FALSE(opened) << "no tap after a drag";
    // A new press clears that mark, and the click after it counts as a tap.
    button->OnPotentialDrag(event);
    button->Button->onClick().Raise();
    EXPECT_TRUE(opened);
}

}

}
