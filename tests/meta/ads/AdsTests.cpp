/*
 * Runs the rewarded-ad flow from the static Ads calls through the ApplovinAds agent, with a
 * scripted mediation and a scripted rules handler at its two ends. A test asks for an ad, raises
 * the mediation's events by hand and lets simulated time pass. It then checks the callback
 * results, the marker saved in Preferences and the agent's counters. The marker is what lets an ad
 * cut off by the end of the process be handed over later. The last test uses the same handler to
 * check how an icon follows the switched-off state.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"
#include "meta/ads/ApplovinAds.h"
#include "meta/ads/SpriteSwitcherBySkipAds.h"
#include "meta/ads/mediation/AdMediationSdk.h"
#include "support/EngineTest.h"

#include <vector>

namespace game {

namespace {

/// A mediation whose ads are ready at once and whose events the test raises itself.
class ScriptedSdk final : public AdMediationSdk {
public:
    // Answers the agent's readiness poll. It is separate from the Loaded event, so a test can
    // announce an ad and still have it turn out not ready.
    bool RewardedReady = true;
    int RewardedLoads = 0;
    int RewardedShows = 0;

    void Initialize(InitializedCallback onInitialized) override {
        // The callback runs inside the call, so initialisation is over before Initialize returns
        // and no frames have to pass for it.
        onInitialized(
            {.IsSuccessfullyInitialized = true, .CountryCode = "CA", .Geography = ConsentFlowGeography::Other});
    }
    std::optional<bool> UserConsent() const override { return std::nullopt; }
    std::optional<bool> DoNotSell() const override { return std::nullopt; }
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void LoadRewardedAd(const std::string&) override { ++RewardedLoads; }
    bool IsRewardedAdReady(const std::string&) const override { return RewardedReady; }
    void ShowRewardedAd(const std::string&) override { ++RewardedShows; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void ShowMediationDebugger() override {}
    void ShowConsentFormForExistingUser(ConsentFormCallback) override {}
};

/// Rules that ask before every ad, and answer as the test says.
class AskingHandler final : public IAdsHandler {
public:
    bool Disabled = false;
    bool Accept = true;
    int Asked = 0;

    bool IsAdsDisabled() const override { return Disabled; }
    void OnShowMessageNoAds() override {}
    // The action either runs before this returns or is dropped. A refusal sends no signal back to
    // Ads, so the request simply ends there.
    void ShowAds(bool, std::function<void()> action) override {
        ++Asked;
        if (Accept) {
            action();
        }
    }
};

class AdsTest : public EngineTest {
protected:
    // Order matters: the mediation and the handler are installed before the agent is spawned, so
    // it starts against the scripted ones. Loaded is raised last, when there is an agent to hear
    // it.
    AdsTest() {
        Sdk = New<ScriptedSdk>();
        AdMediationSdk::Install(Sdk);
        Handler = New<AskingHandler>();
        Ads::SetHandler(Handler);
        Agent = SpawnWith<ApplovinAds>(R"({ "AdsLoader": {}, "ApplovinAds": { "RewardedAdUnitId": "R" } })");
        Sdk->Rewarded.Loaded.Raise(AdInfo{});
    }

    void ShowEnergyAd(const std::optional<std::string>& payload = std::nullopt) {
        Ads::OnShowAds("Energy", [this](bool result) { Results.push_back(result); }, payload);
    }

    Ref<ScriptedSdk> Sdk;
    Ref<AskingHandler> Handler;
    Handle<ApplovinAds> Agent;
    // One entry for each callback run, in order. The size therefore shows a second call as well as
    // a missing one.
    std::vector<bool> Results;
};

TEST_F(AdsTest, TheMarkerIsKeptOnlyWhileTheAdRunsAndADeclinedQuestionLeavesNothingToRestore) {
    Handler->Accept = false;
    ShowEnergyAd();
    EXPECT_EQ(Handler->Asked, 1);
    // The marker may be written only after the handler has run the action. Written earlier, a
    // refused ad would look like an interrupted one.
    EXPECT_FALSE(Preferences::HasKey(Ads::StartedAdsKey));
    EXPECT_EQ(Ads::GetDataForRestore(), std::nullopt);

    Handler->Accept = true;
    ShowEnergyAd("Shop");
    // The marker joins the name and the payload with a colon, here "Energy" and "Shop". Without a
    // payload it is the bare name.
    EXPECT_EQ(Preferences::GetString(Ads::StartedAdsKey), "Energy:Shop");
    EXPECT_EQ(Ads::GetDataForRestore(), std::nullopt) << "not while the ad is showing";
    Sdk->Rewarded.RewardReceived.Raise(AdInfo{});
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_FALSE(Preferences::HasKey(Ads::StartedAdsKey));
    // Two ads were requested but one was accepted and rewarded, so the refused request adds
    // nothing to the count.
    EXPECT_EQ(Ads::ShowedAdsCount, 1);
}

TEST_F(AdsTest, AnAdThatNeverReportsIsHandedOnceToTheRestore) {
    ShowEnergyAd();
    Ads::ShowInProgress = false;  // As on the next start, after the process ended during the ad.
    EXPECT_EQ(Ads::GetDataForRestore(), "Energy");
    // The first read uses the marker up. If it stayed, the same interrupted ad could be handed out
    // again on each later start.
    EXPECT_EQ(Ads::GetDataForRestore(), std::nullopt);
}

TEST_F(AdsTest, APlayerWithoutAdsIsRewardedAtOnceAndNeverGetsInterstitials) {
    Handler->Disabled = true;
    EXPECT_TRUE(Ads::CanShowAds(false));
    // The second argument asks about an interstitial. With ads disabled the two kinds part: a
    // rewarded request is still allowed because it pays out without an ad, while an interstitial
    // is refused.
    EXPECT_FALSE(Ads::CanShowAds(false, true));
    // The callback gets true straight away, bypassing both the question and the mediation. No
    // marker is left either, so there is nothing to restore afterwards.
    ShowEnergyAd();
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_EQ(Handler->Asked, 0);
    EXPECT_EQ(Sdk->RewardedShows, 0);
    EXPECT_FALSE(Preferences::HasKey(Ads::StartedAdsKey));
}

// The grace after Hidden ends somewhere between 0.3 and 0.6 seconds. Mediation events may come in
// either order, so a hidden ad is not a failure until that time is over.
TEST_F(AdsTest, AHiddenAdWithoutRewardFailsAfterTheGraceAndALateRewardStillWins) {
    ShowEnergyAd();
    Sdk->Rewarded.Hidden.Raise(AdInfo{});
    RunSeconds(0.3f);
    Sdk->Rewarded.RewardReceived.Raise(AdInfo{});
    // This carries the clock to 0.8 seconds after Hidden, well past the grace. A failure still
    // pending after the reward would show up here as a second result.
    RunSeconds(0.5f);
    EXPECT_EQ(Results, std::vector<bool>{true});

    Sdk->Rewarded.Loaded.Raise(AdInfo{});
    ShowEnergyAd();
    Sdk->Rewarded.Hidden.Raise(AdInfo{});
    RunSeconds(0.6f);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(Results, (std::vector<bool>{true, false}));
    Sdk->Rewarded.RewardReceived.Raise(AdInfo{});
    EXPECT_EQ(Results.size(), 2u) << "the callback runs once";
}

TEST_F(AdsTest, AnAdThatIsNotReadyFailsAtOnce) {
    // The fixture has already raised Loaded, so the failure comes from asking the mediation at the
    // moment of showing and not from a missing event.
    Sdk->RewardedReady = false;
    ShowEnergyAd();
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_FALSE(Agent->RewardedReady);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndAHalf) {
    const int loadsBefore = Sdk->RewardedLoads;
    // The wait is 2 seconds after the first failure and doubles up to 64 at the sixth. The seventh
    // waits 64 again, which shows the cap. Each pass looks 0.1 seconds before and 0.1 seconds
    // after the expected moment.
    for (const float delay : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        Sdk->Rewarded.LoadFailed.Raise("R", AdErrorInfo{});
        RunSeconds(delay - 0.1f);
        const int loads = Sdk->RewardedLoads;
        RunSeconds(0.2f);
        EXPECT_EQ(Sdk->RewardedLoads, loads + 1) << "after " << delay << " s";
    }
    // The total also catches an extra load that came before a pass took its own reading, which the
    // check inside the loop would miss.
    EXPECT_EQ(Sdk->RewardedLoads, loadsBefore + 7);
    Sdk->Rewarded.Loaded.Raise(AdInfo{});
    // A successful load ends the run of failures, so the delays do not go on growing from an old
    // streak.
    EXPECT_EQ(Agent->RetryAttempt, 0);
}

TEST_F(AdsTest, TheDailyCountMovesToThePreviousDayOnANewDay) {
    Agent->Day.Set(37);
    Agent->CountForToday.Set(4);
    // The stored day 37 is not the current one, so the 4 moves to the previous day and the ad
    // being counted opens today's count at 1.
    Agent->CountAds(nullptr);
    EXPECT_EQ(Agent->CountForPreviousDay.Value(), 4);
    EXPECT_EQ(Agent->CountForToday.Value(), 1);
    EXPECT_EQ(Ads::ShowedAdsCountForPreviousDay(), 4);
    // Now the stored day is yesterday, so the count of 1 kept under "today" is the one that
    // belongs to the previous day. The reader has to work this out itself, as no ad has been
    // counted since.
    Agent->Day.Set(Agent->Day.Value() - 1);
    EXPECT_EQ(Ads::ShowedAdsCountForPreviousDay(), 1);
    // Taken from the value already moved back by one, this makes the stored day six days old.
    // Neither counter describes yesterday any more, so the answer is 0.
    Agent->Day.Set(Agent->Day.Value() - 5);
    EXPECT_EQ(Ads::ShowedAdsCountForPreviousDay(), 0);
}

}

TEST_F(AdsTest, AVideoIconTurnsIntoTheSkipSpriteOnceAdsAreSwitchedOff) {
    // Spawns a separate icon on each call, so one can exist before ads are switched off and
    // another can be created after.
    const auto spawnIcon = [] {
        return SpawnWith<SpriteSwitcherBySkipAds>(
            R"({ "Rect": "Fill", "Image": "UI/Icons/Play", "SpriteSwitcherBySkipAds": { "SkipAds": "UI/Icons/Crown" } })");
    };
    const Ref<Sprite> play = Assets::Require<Sprite>("UI/Icons/Play");
    const Ref<Sprite> crown = Assets::Require<Sprite>("UI/Icons/Crown");
    const Handle<SpriteSwitcherBySkipAds> watching = spawnIcon();
    const Handle<Image> image = watching->GetComponent<Image>();
    EXPECT_EQ(image->GetSprite(), play) << "the image on the object and its own sprite stand in for left-out fields";
    Handler->Disabled = true;
    EXPECT_EQ(spawnIcon()->GetComponent<Image>()->GetSprite(), crown);
    EXPECT_EQ(image->GetSprite(), play) << "a shown icon changes when it is next enabled";
    // The sprite is chosen when the component is enabled, so switching the object off and on
    // repeats the choice. The same step brings the play sprite back once ads return.
    watching->GetSceneObject().SetActive(false);
    watching->GetSceneObject().SetActive(true);
    EXPECT_EQ(image->GetSprite(), crown);
    Handler->Disabled = false;
    watching->GetSceneObject().SetActive(false);
    watching->GetSceneObject().SetActive(true);
    EXPECT_EQ(image->GetSprite(), play);
}

}
