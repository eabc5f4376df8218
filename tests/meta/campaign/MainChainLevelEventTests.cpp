/*
 * Checks which analytics events the end of a campaign level sends and which service receives them.
 * Two recording services sit beside the Analytics component on one scene object, and each keeps
 * the events sent to it with their parameters. A test starts a battle, sets its result by hand,
 * passes it to the main chain's OnEndLevel and reads the recorded lists. Agreements must be
 * accepted and the services attached before any of this, which the fixture's constructor sees to.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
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
        // Every match is collected rather than only the first, so that an event sent twice is
        // noticed as well as one that was never sent.
        std::vector<Json> found;
        for (const auto& [sent, parameters] : Events) {
            if (sent == name) {
                found.push_back(parameters);
            }
        }
        EXPECT_EQ(found.size(), 1u) << name;
        // EXPECT_EQ records a failure but lets the test run on, so an empty list must not reach
        // front(); an empty Json is returned instead.
        return found.empty() ? Json() : found.front();
    }

    std::string Id() const override { return "Test"; }
    void Init() override {}
    // An event without parameters is kept with an empty Json, so both overloads fill the same list
    // and Only can find either kind.
    void SendEvent(const std::string& name) override { Events.emplace_back(name, Json()); }
    void SendEvent(const std::string& name, const Json& parameters) override { Events.emplace_back(name, parameters); }
};

DESCRIBE(LevelEventService, Component, IAnalyticService) {}

/// Keeps the names of the events meant for the attribution service.
class AttributionEventService final : public Component, public IAnalyticService {
public:
    std::vector<std::pair<std::string, Json>> Events;

    // Events are directed by this identifier, which is what sets this service apart from the one
    // named "Test".
    std::string Id() const override { return "AppsFlayer"; }
    void Init() override {}
    void SendEvent(const std::string& name) override { Events.emplace_back(name, Json()); }
    void SendEvent(const std::string& name, const Json& parameters) override { Events.emplace_back(name, parameters); }
};

DESCRIBE(AttributionEventService, Component, IAnalyticService) {}

namespace {

class MainChainLevelEventTest : public BattleTest {
protected:
    MainChainLevelEventTest() {
        // Preferences outlast a single test, so both agreements are put back to 0 and then
        // accepted, giving the same start whatever ran before.
        engine::Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
        engine::Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
        CheckAgreements::AcceptAll();
        const Handle<SceneObject> host = Spawn(R"({ "Name": "Analytics" })");
        // Both services are added ahead of Analytics on the same object, so they are present by
        // the time it starts during the frames run below.
        Service = host->AddComponent<LevelEventService>();
        Attribution = host->AddComponent<AttributionEventService>();
        host->AddComponent<Analytics>();
        RunFrames(2);
        Chain->Rewards = New<LevelsRewardConfig>();
        // Chain was handed to the profile when the members were initialised; its rewards are
        // filled in through the shared reference just before loading.
        Profile->Load();
        Settings->Scale.PowerUI = 1250.0f;
    }

    Handle<LevelEventService> Service;
    Handle<AttributionEventService> Attribution;
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain});
};

TEST_F(MainChainLevelEventTest, ALostLevelReportsItsFailureWithTheBattlesFigures) {
    StartBattle();
    TheBattle().Time = 23.0f;
    // The result is set directly, so no fight has to be played out to reach the end of the level.
    TheStats().Result = BattleStats::Results::Lose;
    Profile->MainChain().OnEndLevel(TheBattle());
    const Json parameters = Service->Only("LevelFailed");
    // The battle lasted 23 seconds and is reported as 20, so the time is coarsened before sending.
    // Comparing the dumped text also pins the number's form, without a decimal part.
    EXPECT_EQ(parameters["Time"].Dump(), "20");
    EXPECT_EQ(parameters["Level"].Dump(), "1");
    // The count covers earlier losses of this level and not the one being reported.
    EXPECT_EQ(parameters["Fails"].Dump(), "0");
    EXPECT_NE(parameters.Find("PowerDiff"), nullptr);
    EXPECT_NE(parameters.Find("Landscape"), nullptr);
}

TEST_F(MainChainLevelEventTest, TheAttributionServiceAloneHearsOfTheTutorialsEndAndOfTheStepsLevels) {
    // Level 1 meets both conditions at once: it is the level that ends the tutorial, and being
    // below the threshold of 10 it falls under step 1, which sends every level.
    Chain->AppslayerEvents = {.TutorialCompleted = 1, .Levels = {10}, .Steps = {1, 5}};
    Chain->Levels = New<LevelsConfig>();
    // Presets exist for the level being won and for the one that follows it.
    for (int level = 1; level <= 2; ++level) {
        LevelsConfig::LevelPreset preset;
        preset.ArenaName = "Flats";
        preset.SpawnName = "Flats";
        Chain->Levels->LevelPresets.push_back(preset);
    }
    const Ref<EnemyPowerConfig> power = New<EnemyPowerConfig>();
    // Power grows by 10 for each level from level 1 and by 20 from level 5; winning a level needs
    // such a table to work out the next scale.
    power->PowerThresholds = {{.Level = 1, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f},
                              {.Level = 5, .PowerCoeff = 1.0f, .ScalePerLevel = 20.0f}};
    Battle::Config->EnemyPowerDefault = power;
    StartBattle();
    TheStats().Result = BattleStats::Results::Win;
    Profile->MainChain().OnEndLevel(TheBattle());
    std::vector<std::pair<std::string, Json>> attribution;
    // The service may receive other events too, so only those with the "af_" prefix are picked
    // out, in the order they were sent.
    for (const auto& event : Attribution->Events) {
        if (event.first.starts_with("af_")) {
            attribution.push_back(event);
        }
    }
    // The entries are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[0].first, "af_tutorial_completion");
    EXPECT_EQ(attribution[0].second["af_content"].Dump(), "\"Starting tutorial\"");
    EXPECT_EQ(attribution[1].first, "af_level_achieved");
    EXPECT_EQ(attribution[1].second["af_level"].Dump(), "1");
    // The other direction of the rule: none of the prefixed events may appear in the ordinary
    // service's list.
    for (const auto& [name, parameters] : Service->Events) {
        EXPECT_FALSE(name.starts_with("af_")) << name << " reached another service";
    }
}

}

}
