#include "app/start_up/AnalyticsUserProperties.h"
#include "core/services/StoreVerifier.h"
#include "engine/storage/Preferences.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/ServerRegistry.h"
#include "presentation/localisation/Localization.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class AnalyticsUserPropertiesTest : public EngineTest {
protected:
    AnalyticsUserPropertiesTest() { Localization::LoadAtOnce(); }

    AnalyticsUserProperties Properties;
};

TEST_F(AnalyticsUserPropertiesTest, HeroStatsAreRoundedToAStepThatGrowsWithTheValue) {
    const std::pair<double, int64_t> stats[] = {{95.0, 90}, {450.0, 450}, {1049.0, 1000}, {99.9, 90}, {1000.0, 1000}};
    for (const auto& [value, reported] : stats) {
        EXPECT_EQ(AnalyticsUserProperties::RoundStat(value), reported) << value;
    }
    EXPECT_EQ(AnalyticsUserProperties::RoundPower(12999.0), 12000);
}

TEST_F(AnalyticsUserPropertiesTest, OnlyAChangeHandsOutThePropertiesAndForcingReportsTheLevelAgain) {
    EXPECT_FALSE(Properties.GetProperties(true)) << "no profile before the boot";

    const Ref<PlayerProfile> profile = Game::SetPlayerProfile("Local", PlayerProfileSaver::Load("Local"));
    const std::optional<Json> first = Properties.GetProperties(false);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["Level"].AsInteger(), 1);
    EXPECT_EQ((*first)["Server"].AsText(), ServerRegistry::ActiveServer().Name);
    EXPECT_FALSE(Properties.GetProperties(false));

    Cast<MainChainComponent::Model>(profile->MainChain().SavedData())->Level = 4;
    const std::optional<Json> changed = Properties.GetProperties(false);
    ASSERT_TRUE(changed);
    EXPECT_EQ((*changed)["Level"].AsInteger(), 4);
    EXPECT_TRUE(changed->Find("Game_language")) << "the whole set, not only what changed";

    EXPECT_TRUE(Properties.GetProperties(true));
    const std::optional<Json> afterForce = Properties.GetProperties(false);
    ASSERT_TRUE(afterForce);
    EXPECT_EQ((*afterForce)["Level"].AsInteger(), 4);
}

/// A server of the player's region with a proxy in use, so that every look-up of the registry is walked. Its names
/// are too long for a string's own buffer, so that a copy of either would show as an allocation.
void RouteThroughARegionalProxy() {
    ServerRegistry::GameServerData server;
    server.Name = "RegionalServerNumberOne";
    server.MainUrl = "https://regional-one.example";
    server.SaveUrl = server.MainUrl;
    server.Region = "ru";
    server.RegionalProxies = {{.Name = "ru-proxy-with-a-long-name",
                               .MainUrl = "https://ru-main.example",
                               .SaveUrl = "https://ru-save.example",
                               .AmplitudeUrl = "https://ru-stats.example"}};
    ServerRegistry::ApplyServers({server});
    ServerRegistry::Data().PlayerRegion = "ru";
    ServerRegistry::SwitchToRegionalProxy("ru-proxy-with-a-long-name", false);
}

/// The facade asks before every event, so that an unchanged player must cost no allocation, on the first ask of a
/// frame as on every later one; both a device that names no installer, which is asked again each time, and one
/// installed from a store.
TEST_F(AnalyticsUserPropertiesTest, EveryAskWithNothingChangedAllocatesNothing) {
    RouteThroughARegionalProxy();
    const Ref<PlayerProfile> profile = Game::SetPlayerProfile("Local", PlayerProfileSaver::Load("Local"));
    Cast<ABTestComponent::Model>(profile->ABTests().SavedData())
        ->Tests.push_back({ABTestComponent::LevelsDailyId, "a-variant-with-a-long-name"});
    Localization::SetCurrentLanguage(SystemLanguage::ChineseTraditional);
    const std::optional<Json> first = Properties.GetProperties(false);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)["Server"].AsText(), "RegionalServerNumberOne");
    EXPECT_EQ((*first)["ServerProxy"].AsText(), "ru-proxy-with-a-long-name");
    EXPECT_EQ((*first)["InstallSource"].AsText(), "");
    EXPECT_EQ((*first)[ABTestComponent::LevelsDailyId].AsText(), "a-variant-with-a-long-name");
    EXPECT_EQ((*first)["Game_language"].AsText(), "ChineseTraditional");

    for (const char* installer : {"", StoreVerifier::GooglePlayInstaller}) {
        engine::Preferences::SetString(StoreVerifier::InstallSourceKey, installer);
        Properties.GetProperties(false);
        ASSERT_EQ(Properties.InstallSourceSent, installer);
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames(1);
            const engine::AllocationCounter allocations;
            EXPECT_FALSE(Properties.GetProperties(false));
            EXPECT_FALSE(Properties.GetProperties(false));
            EXPECT_EQ(allocations.Count(), 0) << "installer '" << installer << "', frame " << frame;
        }
    }
}

/// With no once-a-frame reading, a change of server or of language shows in the next ask, even within the frame.
TEST_F(AnalyticsUserPropertiesTest, AChangeShowsInTheNextAskOfTheSameFrame) {
    RouteThroughARegionalProxy();
    const Ref<PlayerProfile> profile = Game::SetPlayerProfile("Local", PlayerProfileSaver::Load("Local"));
    ASSERT_TRUE(Properties.GetProperties(false));

    ServerRegistry::SetActiveServer("Production");
    const std::optional<Json> server = Properties.GetProperties(false);
    ASSERT_TRUE(server);
    EXPECT_EQ((*server)["Server"].AsText(), "Production");

    Localization::SetCurrentLanguage(SystemLanguage::Russian);
    const std::optional<Json> language = Properties.GetProperties(false);
    ASSERT_TRUE(language);
    EXPECT_EQ((*language)["Game_language"].AsText(), "Russian");
}

}
}
