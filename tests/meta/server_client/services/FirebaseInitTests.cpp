#include "meta/server_client/services/FirebaseInit.h"
#include "platform/push/DesktopPushMessaging.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class PushTokens : public EngineTest {
protected:
    PushTokens() { platform::PushMessaging::Install(Service); }

    Ref<platform::DesktopPushMessaging> Service = New<platform::DesktopPushMessaging>();
    std::vector<std::string> Received;

    FirebaseInit::TokenCallback Note() {
        return [this](const std::string& token) { Received.push_back(token); };
    }
};

TEST_F(PushTokens, WithoutTheServiceNothingStartsAndAskersWait) {
    FirebaseInit::GetPushnotificationToken(Note());
    FirebaseInit::Init();
    EXPECT_FALSE(FirebaseInit::Inited());
    EXPECT_FALSE(Service->AppCreated);
    EXPECT_EQ(Service->TokenRequests, 0);
    EXPECT_TRUE(Received.empty());
}

TEST_F(PushTokens, AskersBeforeTheTokenAreAnsweredInOrderAndLaterOnesAtOnce) {
    Service->Status = platform::PushMessaging::DependencyStatus::Available;
    std::vector<std::string> order;
    FirebaseInit::GetPushnotificationToken([&](const std::string&) { order.push_back("first"); });
    FirebaseInit::GetPushnotificationToken([&](const std::string&) { order.push_back("second"); });
    FirebaseInit::Init();
    FirebaseInit::Init();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Service->AppCreated);
    EXPECT_TRUE(Service->ReportsFatal);

    FirebaseInit::GetPushnotificationToken(Note());
    EXPECT_EQ(Received, std::vector<std::string>{"desktop-push-token"});
    EXPECT_EQ(Service->TokenRequests, 1) << "the token is asked for once a process";
}

TEST_F(PushTokens, AFailedTokenRequestKeepsTheAskersWaiting) {
    Service->Status = platform::PushMessaging::DependencyStatus::Available;
    Service->Token = "";
    FirebaseInit::GetPushnotificationToken(Note());
    FirebaseInit::Init();
    EXPECT_TRUE(FirebaseInit::Inited());
    EXPECT_TRUE(Received.empty());
    EXPECT_TRUE(FirebaseInit::Token().empty());
}

TEST_F(PushTokens, RegistrationRefusesAnEmptyToken) {
    PushNotificationsRequests().RegisterForPushNotifications("");
    EXPECT_TRUE(TakeError("Empty token"));
}

}
}
