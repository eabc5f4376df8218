/*
 * Checks how the push token gets from the platform's messaging service to those who ask for it.
 * Callers may ask before FirebaseInit::Init; they are queued and answered when the token comes,
 * while later ones are answered at once. The fixture installs a desktop service whose behaviour a
 * preference selects, so a test sets the mode before Init. The desktop service makes its own token
 * and stores it in the preferences, which is how it outlasts a run.
 */
#include "engine/storage/Preferences.h"
#include "meta/server_client/services/FirebaseInit.h"
#include "platform/push/DesktopPushMessaging.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class PushTokens : public EngineTest {
protected:
    // Service has a default member initialiser, so it exists before this body runs although it is
    // declared further down.
    PushTokens() { platform::PushMessaging::Install(Service); }

    Ref<platform::DesktopPushMessaging> Service = New<platform::DesktopPushMessaging>();
    std::vector<std::string> Received;

    // The callback holds the fixture by pointer, so it must not be called after the test has
    // ended.
    FirebaseInit::TokenCallback Note() {
        return [this](const std::string& token) { Received.push_back(token); };
    }

    static void SetMode(const std::string& mode) {
        Preferences::SetString(platform::DesktopPushMessaging::ModeKey, mode);
    }
};

TEST_F(PushTokens, WithoutTheServiceNothingStartsAndAskersWait) {
    SetMode("Unavailable");
    // Asked before Init on purpose: the asker must be left waiting, not answered with an empty
    // token.
    FirebaseInit::GetPushnotificationToken(Note());
    FirebaseInit::Init();
    EXPECT_FALSE(FirebaseInit::Inited());
    EXPECT_FALSE(Service->AppCreated);
    EXPECT_EQ(Service->TokenRequests, 0);
    EXPECT_TRUE(Received.empty());
}

TEST_F(PushTokens, AskersBeforeTheTokenAreAnsweredInOrderAndLaterOnesAtOnce) {
    std::vector<std::string> order;
    FirebaseInit::GetPushnotificationToken([&](const std::string&) { order.push_back("first"); });
    FirebaseInit::GetPushnotificationToken([&](const std::string&) { order.push_back("second"); });
    FirebaseInit::Init();
    // The second call must not ask the service again; the count of token requests at the end shows
    // it.
    FirebaseInit::Init();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Service->AppCreated);
    EXPECT_TRUE(Service->ReportsFatal);

    FirebaseInit::GetPushnotificationToken(Note());
    EXPECT_EQ(Received, std::vector<std::string>{FirebaseInit::Token()});
    EXPECT_EQ(Service->TokenRequests, 1) << "the token is asked for once a process";
}

TEST_F(PushTokens, TheDesktopIssuesOneTokenOfItsOwnThatOutlivesTheRun) {
    FirebaseInit::Init();
    const std::string first = FirebaseInit::Token();
    // Two characters a byte, so the length follows TokenBytes.
    EXPECT_EQ(first.size(), 2u * platform::DesktopPushMessaging::TokenBytes);
    EXPECT_EQ(Preferences::GetString(platform::DesktopPushMessaging::TokenKey), first);

    std::string again;
    // A new service object stands for a later run: it shares nothing with the first but the
    // preferences.
    New<platform::DesktopPushMessaging>()->GetToken([&](const std::string& token) { again = token; });
    EXPECT_EQ(again, first) << "a later run gets the stored token";

    // Deleting the stored token stands for a fresh install, as nothing else ties the next service
    // to the old token.
    Preferences::DeleteKey(platform::DesktopPushMessaging::TokenKey);
    std::string other;
    New<platform::DesktopPushMessaging>()->GetToken([&](const std::string& token) { other = token; });
    EXPECT_NE(other, first) << "a new install gets a new token";
}

TEST_F(PushTokens, TheBootsFetchRegistersTheTokenOnTheDevice) {
    FirebaseInit::Init();
    PushNotificationsRequests().FetchToken();
    EXPECT_TRUE(WasLogged("[PushNotifications] The device's push token is ready"));
}

TEST_F(PushTokens, AFailedTokenRequestKeepsTheAskersWaiting) {
    SetMode("NoToken");
    FirebaseInit::GetPushnotificationToken(Note());
    FirebaseInit::Init();
    // Starting up and having a token are separate states: Init counts as done even though the
    // token request failed.
    EXPECT_TRUE(FirebaseInit::Inited());
    EXPECT_TRUE(Received.empty());
    EXPECT_TRUE(FirebaseInit::Token().empty());
    EXPECT_FALSE(Preferences::HasKey(platform::DesktopPushMessaging::TokenKey));
}

TEST_F(PushTokens, RegistrationRefusesAnEmptyToken) {
    PushNotificationsRequests().RegisterForPushNotifications("");
    EXPECT_TRUE(TakeError("Empty token"));
}

}
}
