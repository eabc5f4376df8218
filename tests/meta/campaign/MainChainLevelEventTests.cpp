#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleStats.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/analytics/IAnalyticService.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"

namespace game {

/// Keeps the events that reach it, with their parameters.
class LevelEventService final : public Component, public IAnalyticService {
public:
    std::vector<std::pair<std::string, Json>> Events;

    /// The parameters of the one event of that name; fails the test when there is not exactly one.
    Json Only(const std::string& name) const {
        std::vector<Json> found;
        for (const auto& [sent, parameters] : Events) {
            if (sent == name) {
                found.push_back(parameters);
            }
        }
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? Json() : found.front();
    }

    std::string Id() const override { return "Test"; }
    void Init() override {}
    void SendEvent(const std::string& name) override { Events.emplace_back(name, Json()); }
    void SendEvent(const std::string& name, const Json& parameters) override { Events.emplace_back(name, parameters); }
};

DESCRIBE(LevelEventService, Component, IAnalyticService) {}

namespace {

class MainChainLevelEventTest : public BattleTest {
protected:
    MainChainLevelEventTest() {
        engine::Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
        engine::Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
        CheckAgreements::AcceptAll();
        const Handle<SceneObject> host = Spawn(R"({ "Name": "Analytics" })");
        Service = host->AddComponent<LevelEventService>();
        host->AddComponent<Analytics>();
        RunFrames(2);
        Chain->Rewards = New<LevelsRewardConfig>();
        Profile->Load();
        Settings->Scale.PowerUI = 1250.0f;
    }

    Handle<LevelEventService> Service;
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain});
};

TEST_F(MainChainLevelEventTest, ALostLevelReportsItsFailureWithTheBattlesFigures) {
    StartBattle();
    TheBattle().Time = 23.0f;
    TheStats().Result = BattleStats::Results::Lose;
    Profile->MainChain().OnEndLevel(TheBattle());
    const Json parameters = Service->Only("LevelFailed");
    EXPECT_EQ(parameters["Time"].Dump(), "20");
    EXPECT_EQ(parameters["Level"].Dump(), "1");
    EXPECT_EQ(parameters["Fails"].Dump(), "0");
    EXPECT_NE(parameters.Find("PowerDiff"), nullptr);
    EXPECT_NE(parameters.Find("Landscape"), nullptr);
}

}

}
