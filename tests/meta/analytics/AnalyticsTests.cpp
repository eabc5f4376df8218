/*
 * Tests the Analytics facade with two recording services on the same scene object. A call on the
 * static facade passes its gates (settled agreements, the enabled switch, the flood guard, the
 * store list) and then reaches the services, which write it down as text. The services go onto the
 * object first; the facade is created afterwards by each test, so that agreements or failures can
 * be arranged before it starts. The last test checks the store list in the game's own template.
 */
#include "core/services/StoreVerifier.h"
#include "engine/application/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/analytics/IAnalyticService.h"
#include "support/EngineTest.h"

#include <stdexcept>

namespace game {

/// A service that writes down what reaches it.
class TestAnalyticService final : public Component, public IAnalyticService {
public:
    // Can be changed so that the fixture gives its two services different ids, which an event
    // needs when it is addressed to one of them.
    std::string ServiceId = "Test";
    bool ThrowOnInit = false;
    std::vector<std::string> Calls;

    std::string Id() const override { return ServiceId; }
    void Init() override {
        if (ThrowOnInit) {
            // Thrown before anything is recorded, so a service that fails to start has no "Init"
            // in its list.
            throw std::runtime_error("no SDK");
        }
        Calls.push_back("Init");
    }
    void SetUserId(const std::string& userId) override { Calls.push_back("UserId " + userId); }
    void SendEvent(const std::string& name) override { Calls.push_back(name); }
    void SendEvent(const std::string& name, const Json& parameters) override {
        Calls.push_back(name + " " + parameters.Dump());
    }
    void SendTechEvent(const std::string& name, const Json& parameters) override {
        // The prefix keeps technical events apart from ordinary ones of the same name in the
        // single list.
        Calls.push_back("Tech " + name + " " + parameters.Dump());
    }
    void Purchase(const AnalyticsPurchaseInfo& purchase) override { Calls.push_back("Purchase " + purchase.Id); }
};

DESCRIBE(TestAnalyticService, Component, IAnalyticService) {}

namespace {

class FixedUserProperties final : public Analytics::IUserProperties {
public:
    // Purchase compares this text with the facade's Stores, so it has to match the entry set in
    // CreateFacade exactly.
    std::string InstallSource() const override { return "GooglePlay"; }
    std::optional<Json> GetProperties(bool force) override { return std::nullopt; }
};

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
        Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
        Host = Spawn(R"({ "Name": "Analytics" })");
        First = Host->AddComponent<TestAnalyticService>();
        Second = Host->AddComponent<TestAnalyticService>();
        Second->ServiceId = "AppsFlayer";
    }

    // Call this once the agreements and services are as the test wants them. Stores is filled
    // before the frames run, and the two frames give the facade time to initialise its services.
    void CreateFacade() {
        Facade = Host->AddComponent<Analytics>();
        Facade->Stores = {"GooglePlay"};
        RunFrames(2);
    }

    Handle<SceneObject> Host;
    Handle<TestAnalyticService> First;
    Handle<TestAnalyticService> Second;
    Handle<Analytics> Facade;
};

TEST_F(AnalyticsTest, NothingIsSentBeforeTheAgreementsAreSettledButTheUserIdIsKeptAndForwarded) {
    // Removing the stored answer reopens the agreement question, so the facade comes up but holds
    // its services back.
    Preferences::DeleteKey(CheckAgreements::GDPR.Key);
    std::vector<std::string> heard;
    Analytics::OnUserIdChanged.Add([&](const std::string& id) { heard.push_back(id); });
    CreateFacade();

    Analytics::SendEvent("Early");
    Analytics::SetUserId("P1");
    // The id is kept and its listeners are told even now; just the services have to wait.
    EXPECT_EQ(Analytics::CurrentUserId(), "P1");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(First->Calls.empty());

    CheckAgreements::AcceptAll();
    RunFrames(2);
    EXPECT_TRUE(Analytics::IsInited());
    // Stops the test here if the list is too short, since the next lines index into it.
    ASSERT_GE(First->Calls.size(), 2u);
    EXPECT_EQ(First->Calls[0], "Init");
    EXPECT_EQ(First->Calls[1], "UserId P1");
    EXPECT_EQ(heard.size(), 2u) << "told again at initialisation";
}

TEST_F(AnalyticsTest, EventsReachEveryServiceOrTheOneNamedWithOrWithoutParameters) {
    CreateFacade();
    First->Calls.clear();
    Second->Calls.clear();

    Analytics::SendEvent("LevelStart");
    Analytics::SendEvent("af_level_achieved", Json::MakeObject(), "AppsFlayer");
    EXPECT_EQ(First->Calls, std::vector<std::string>{"LevelStart"});
    // An empty object still goes through the overload with parameters and leaves "{}" after the
    // name, while the plain call leaves the name alone. The first service does not see the
    // addressed event.
    EXPECT_EQ(Second->Calls, (std::vector<std::string>{"LevelStart", "af_level_achieved {}"}));
}

TEST_F(AnalyticsTest, AFloodedNameIsReplacedByOneFloodEvent) {
    CreateFacade();
    First->Calls.clear();
    for (int index = 0; index < 125; ++index) {
        Analytics::SendEvent("Spam", Json::MakeObject({{"I", index}}));
    }
    EXPECT_TRUE(TakeError("[Analytics] event 'Spam' flooded (121 in window)"));
    // Of 125 events 120 pass, the 121st is replaced by AnalyticsFlood, and the last four are
    // dropped without a trace in the list: 120 + 1 = 121 calls.
    ASSERT_EQ(First->Calls.size(), 121u);
    EXPECT_EQ(First->Calls.back(), R"(AnalyticsFlood {"Event":"Spam","Count":121})");
}

TEST_F(AnalyticsTest, AServiceThatFailsToStartIsDroppedAndReported) {
    // The failure is in the first of the two services, so this also shows that the facade goes on
    // to start the next one. The surviving service is the one that carries the report.
    First->ThrowOnInit = true;
    CreateFacade();
    EXPECT_TRUE(TakeError("no SDK"));
    EXPECT_EQ(Analytics::DebugServiceNames(), "AppsFlayer");
    EXPECT_EQ(Second->Calls.back(), R"(Tech AnalyticServiceInitFailed {"Service":"Test"})");
}

TEST_F(AnalyticsTest, TheSystemsLowMemoryWarningIsReportedAsATechnicalEvent) {
    CreateFacade();
    Application::ReportLowMemory();
    // "null" is the dump of a Json without a value: the warning is sent with no parameters.
    EXPECT_EQ(First->Calls.back(), "Tech LowMemory null");
}

TEST_F(AnalyticsTest, PurchasesAreReportedOnlyForTheListedStoresAndNothingFlowsWhileDisabled) {
    CreateFacade();
    First->Calls.clear();
    Analytics::Purchase({.Id = "gems_1"});
    EXPECT_TRUE(First->Calls.empty()) << "no provider, no install source";

    Analytics::SetUserProperties(New<FixedUserProperties>());
    Analytics::Purchase({.Id = "gems_1"});
    EXPECT_EQ(First->Calls, std::vector<std::string>{"Purchase gems_1"});

    // The install source is still GooglePlay, which the new list lacks, so gems_2 is held back.
    Facade->Stores = {"RuStore"};
    Analytics::Purchase({.Id = "gems_2"});
    Analytics::Disable();
    Analytics::SendEvent("Hidden");
    // Enabling again does not replay what was sent in between: "Hidden" is lost and the next event
    // is the first to arrive.
    Analytics::Enable();
    Analytics::SendEvent("Shown");
    EXPECT_EQ(First->Calls, (std::vector<std::string>{"Purchase gems_1", "Shown"}));
}

/// The install source is the package name of the installer, so the game's list must name installers: a store's
/// own name would never match and its purchases would never be reported.
using AnalyticsContent = EngineTest;

TEST_F(AnalyticsContent, TheGamesStoresNameTheInstallersOfThePhones) {
    // Reads the list from the template the game uses, not from a list made up in the test, so an
    // edit to that content is caught here.
    const std::vector<std::string> stores = SpawnWith<Analytics>(R"({ "Template": "Analytics" })")->Stores;
    EXPECT_NE(std::ranges::find(stores, StoreVerifier::GooglePlayInstaller), stores.end());
    EXPECT_NE(std::ranges::find(stores, StoreVerifier::RuStoreInstaller), stores.end());
}

}
}
