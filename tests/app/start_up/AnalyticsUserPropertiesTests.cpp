#include "app/start_up/AnalyticsUserProperties.h"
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

/// The facade asks before every event, so an unchanged player must cost no allocation; the server registry and the
/// install source, whose reads copy, are read once a frame.
TEST_F(AnalyticsUserPropertiesTest, AskingAgainWithNothingChangedAllocatesNothing) {
    const Ref<PlayerProfile> profile = Game::SetPlayerProfile("Local", PlayerProfileSaver::Load("Local"));
    ASSERT_TRUE(Properties.GetProperties(false));
    ASSERT_FALSE(Properties.GetProperties(false));
    const engine::AllocationCounter allocations;
    for (int ask = 0; ask < 10; ++ask) {
        Properties.GetProperties(false);
    }
    EXPECT_EQ(allocations.Count(), 0);

    RunFrames(1);
    Properties.GetProperties(false);
    const engine::AllocationCounter nextFrame;
    Properties.GetProperties(false);
    EXPECT_EQ(nextFrame.Count(), 0) << "the second ask of a frame";
}

}
}
