/*
 * Exercises a profile's analytics component: batched economy events, bans drawn from suspect tags,
 * and the player survey. The fixture puts a listening service beside the Analytics facade, then
 * builds a profile from a small hand-written config. Calls on the component travel through the
 * facade to the listener, whose list of texts the tests compare. Some results are read from the
 * profile's ban flags and from Preferences instead.
 */
#include "core/services/TimeController.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/analytics/IAnalyticService.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {

/// Writes down the events that reach it.
class EconomyListener final : public Component, public IAnalyticService {
public:
    std::vector<std::string> Events;

    std::string Id() const override { return "Economy"; }
    void Init() override {}
    void SendEvent(const std::string& name) override { Events.push_back(name); }
    void SendEvent(const std::string& name, const Json& parameters) override {
        // The parameters are kept as dumped text, so a comparison also fixes the order of the
        // keys.
        Events.push_back(name + " " + parameters.Dump());
    }
};

DESCRIBE(EconomyListener, Component, IAnalyticService) {}

namespace {

class AnalyticsComponentTest : public EngineTest {
protected:
    // Both agreements are stored as answered before the facade exists, so it need not wait for
    // them. The listener is added ahead of the facade, and two frames let the facade start before
    // the profile is built.
    AnalyticsComponentTest() {
        Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
        Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
        const Handle<SceneObject> host = Spawn(R"({ "Name": "Analytics" })");
        Listener = host->AddComponent<EconomyListener>();
        host->AddComponent<Analytics>();
        RunFrames(2);
        // Maps the origin names used by callers to reported sources: Q and D count towards S, and
        // P towards T.
        Config->SourceNames.Sources = {{.Source = "S", .Names = {"Q", "D"}}, {.Source = "T", .Names = {"P"}}};
        Config->Suspects = {{.Name = "fast", .Ban = AnalyticsConfig::BanType::AnalytcsBan},
                            {.Name = "rich", .Ban = AnalyticsConfig::BanType::LeadeboardBan, .DisableAmplitude = true}};
        Profile = New<PlayerProfile>("P1", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        Listener->Events.clear();  // The agreements' report at the start.
    }

    AnalyticsComponent& Component() const { return Profile->Analytic(); }

    Ref<AnalyticsConfig> Config = New<AnalyticsConfig>();
    Ref<PlayerProfile> Profile;
    Handle<EconomyListener> Listener;
};

TEST_F(AnalyticsComponentTest, EarningsAndSpendingsAreBatchedIntoOneEconomyEventPerSource) {
    Component().AccumulateEarning("Gold", 50, "Q");
    Component().AccumulateEarning("Gold", 20, "D");
    Component().AccumulateSpending("Gold", 30, "P");
    // An amount of zero leaves no trace: the flushed events below have no Gems key.
    Component().AccumulateEarning("Gems", 0, "Q");
    EXPECT_TRUE(Listener->Events.empty()) << "nothing is sent while batching";

    Component().FlushBatchedEvents();
    // The two Gold earnings of S add up to 50 + 20 = 70. Origin lists the names as "D,Q" although
    // Q was used first, so it does not follow the order of the calls.
    EXPECT_EQ(Listener->Events, (std::vector<std::string>{
                                    R"(Economy {"Source":"S","EarnGold":70,"Origin":"D,Q"})",
                                    R"(Economy {"Source":"T","SpendGold":30,"Origin":"P"})",
                                }));

    // An origin found in no source is logged as an error, but its amount is kept and reported
    // under "Other" with its own name as the origin.
    Component().AccumulateEarning("Gold", 5, "nowhere");
    Component().FlushBatchedEvents();
    EXPECT_EQ(Listener->Events.size(), 2u) << "the cooldown holds the next flush back";
    EXPECT_TRUE(TakeError("[ANALYTICS] nowhere not found"));
    // Forcing passes over the cooldown. The 5 Gold held back by the refused flush is still there
    // to be sent.
    Component().ForceFlushBatchedEvents();
    EXPECT_EQ(Listener->Events.back(), R"(Economy {"Source":"Other","EarnGold":5,"Origin":"nowhere"})");
}

TEST_F(AnalyticsComponentTest, HeldSuspectTagsSetTheBansAndSwitchProductAnalyticsOffOnTheDevice) {
    Profile->Prefs().AddSuspect("fast");
    // The tags are turned into flags here. "fast" sets just the analytics ban, as its config entry
    // does not ask for Amplitude to be disabled.
    Component().UpdateBans();
    EXPECT_TRUE(Profile->AnalyticsBan);
    EXPECT_FALSE(Profile->LeadeboardBan);
    EXPECT_FALSE(Preferences::HasKey(AnalyticsComponent::AmplitudeDisabledKey));

    Profile->Prefs().AddSuspect("rich");
    Component().UpdateBans();
    EXPECT_TRUE(Profile->LeadeboardBan);
    EXPECT_FALSE(Profile->Ban);
    EXPECT_TRUE(Preferences::HasKey(AnalyticsComponent::AmplitudeDisabledKey));
    // The event lists the held tags together, not just "rich", which caused the switch-off. It
    // still reaches the listener although AnalyticsBan is already set.
    EXPECT_EQ(Listener->Events.back(), R"(AmplitudeDisabled {"Suspects":"fast,rich"})");
}

TEST_F(AnalyticsComponentTest, TheSurveyOpensWithThePlayerIdEscapedAndPaysOnce) {
    Localization::LoadAtOnce();
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // {0} marks the place of the player id. Config is shared with the profile, so the survey is
    // set before the new profile is built from it.
    Config->Survey = {.Url = "https://survey.invalid/?player={0}", .Id = 1};
    Profile = New<PlayerProfile>("P 1&admin=1", New<ProfileModel>(), ProfileConfigs{Config});
    Profile->Load();
    EXPECT_TRUE(Component().HasActiveSurvey());
    Component().StartSurvey();
    Component().StartSurvey();
    EXPECT_FALSE(Component().HasActiveSurvey());
    // Both calls open the page. Unescaped, the & in the id would end the player value and start a
    // parameter of its own; as %26 it stays inside the value.
    EXPECT_EQ(opened, std::vector<std::string>(2, "https://survey.invalid/?player=P%201%26admin%3D1"));
    // The opener refers to the local list, so it has to be removed before that list goes out of
    // scope.
    Browser::SetOpener(nullptr);
}

}
}
