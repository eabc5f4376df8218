/*
 * Follows the privacy questions from the region's answer to the permission to collect data. A test
 * feeds in an answer, lets the age gate be filled in or closed, or lets time run out, and then
 * reads the static state of CheckAgreements. That state and the saved preferences outlive a single
 * answer, so the tests that loop over cases reset them on each pass. The last tests cover the
 * consent rules and the reporting of the state.
 */
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "meta/ads/mediation/StandInAdMediation.h"
#include "meta/analytics/AgeGateUI.h"
#include "meta/analytics/CheckAgreements.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class CheckAgreementsTest : public EngineTest {
protected:
    CheckAgreementsTest() {
        Localization::LoadAtOnce();
        CheckAgreements::OnConsentChanged.Add([this] { ++Changes; });
    }

    // The two arguments in the middle are left unanswered, so the cases differ by the GDPR answer
    // and the country alone.
    static void Answer(std::optional<bool> isGdpr, const std::string& country) {
        CheckAgreements::SetGDPR(isGdpr, std::nullopt, std::nullopt, country);
    }

    int Changes = 0;
};

TEST_F(CheckAgreementsTest, TheAnswerOfTheRegionDecidesTheChildrensRulesAndTheAgeGate) {
    struct Case {
        std::optional<bool> IsGdpr;
        const char* Country;
        bool Coppa;
        bool AgeGate;
        bool CompletedAtOnce;
    };
    // The children's rules and the gate go together, for GB and US here. The question is then open
    // until an age is given, so Completed is the opposite of AgeGate in each row.
    const Case cases[] = {
        {false, "GB", true, true, false},
        {std::nullopt, "US", true, true, false},
        {true, "FR", false, false, true},
        {false, "CA", false, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Country);
        // Saved answers and the handle of the last gate would otherwise carry over, and the next
        // country would be judged by the previous one.
        Preferences::DeleteAll();
        CheckAgreements::AgeGate = {};
        Answer(test.IsGdpr, test.Country);
        EXPECT_EQ(CheckAgreements::COPPA.Value(), test.Coppa);
        EXPECT_EQ(static_cast<bool>(CheckAgreements::AgeGate), test.AgeGate);
        EXPECT_EQ(CheckAgreements::Completed(), test.CompletedAtOnce);
        EXPECT_EQ(CheckAgreements::Country.Value(), test.Country);
        if (CheckAgreements::AgeGate) {
            DestroyImmediate(&CheckAgreements::AgeGate->GetSceneObject());
        }
    }
}

TEST_F(CheckAgreementsTest, TheAgeEnteredSettlesTheQuestionOnceAndMarksAChild) {
    // The two ages stand on either side of the limit: 12 counts as a child, 13 does not.
    for (const int age : {12, 13}) {
        Preferences::DeleteAll();
        // A new mediation on each pass starts without the restriction set for age 12, so the check
        // for 13 cannot be passed or failed by a leftover.
        const Ref<StandInAdMediation> mediation = New<StandInAdMediation>();
        AdMediationSdk::Install(mediation);
        Answer(false, "GB");
        ASSERT_TRUE(CheckAgreements::AgeGate);
        CheckAgreements::AgeGate->Slider->SetValue(static_cast<float>(age));
        CheckAgreements::AgeGate->OnOk();
        RunFrames();
        EXPECT_EQ(CheckAgreements::CoppaAge, age);
        EXPECT_EQ(CheckAgreements::IsChild(), age < 13);
        EXPECT_EQ(CheckAgreements::Consent(), age >= 13);
        EXPECT_TRUE(CheckAgreements::Completed());
        EXPECT_EQ(mediation->IsAgeRestricted(), age < 13) << "the ads are told of a child";
        // The same region asks again, but the saved age answers it and no gate is opened.
        Answer(false, "GB");
        EXPECT_FALSE(CheckAgreements::AgeGate) << "asked once";
    }
}

TEST_F(CheckAgreementsTest, AnAgeGateClosedWithoutAnAnswerIsOpenedAgain) {
    Answer(false, "US");
    ASSERT_TRUE(CheckAgreements::AgeGate);
    // Closes the gate without OnOk. The checks follow with no frame in between, so the replacement
    // has to be opened during the destruction itself.
    DestroyImmediate(&CheckAgreements::AgeGate->GetSceneObject());
    EXPECT_FALSE(CheckAgreements::Completed());
    EXPECT_TRUE(CheckAgreements::AgeGate) << "the question is still open";
}

TEST_F(CheckAgreementsTest, WithoutAnAnswerTheGdprQuestionClosesAfterTwentySeconds) {
    RunFrames();
    EXPECT_FALSE(CheckAgreements::Completed());
    // The deadline is bracketed: still open after 19.5 seconds, closed one second later. The
    // timeout stores a plain "no" for GDPR, so the value counts as set from then on.
    RunSeconds(19.5f);
    EXPECT_FALSE(CheckAgreements::Completed());
    RunSeconds(1.0f);
    EXPECT_TRUE(CheckAgreements::Completed());
    EXPECT_TRUE(CheckAgreements::GDPR.IsSet());
    EXPECT_FALSE(CheckAgreements::IsGDPR());
}

TEST_F(CheckAgreementsTest, DataCollectionFollowsConsentAndDoNotSell) {
    // The first argument is consent, the second do-not-sell. Refused consent or a do-not-sell of
    // true is enough to forbid collection, even beside a given consent; a missing answer does not
    // forbid it.
    EXPECT_FALSE(CheckAgreements::IsDataCollectionAllowed(false, std::nullopt));
    EXPECT_TRUE(CheckAgreements::IsDataCollectionAllowed(std::nullopt, false));
    EXPECT_FALSE(CheckAgreements::IsDataCollectionAllowed(true, true));
    EXPECT_TRUE(CheckAgreements::IsDataCollectionAllowed(std::nullopt, std::nullopt));

    // With neither value known nothing changes, so the listeners are not told. The refusal that
    // follows is a change and is announced once.
    CheckAgreements::UpdateConsentFromCmp(std::nullopt, std::nullopt);
    EXPECT_EQ(Changes, 0);
    CheckAgreements::UpdateConsentFromCmp(false, std::nullopt);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(CheckAgreements::CanCollectData.Value());
}

TEST_F(CheckAgreementsTest, TheStateIsReportedOnceBeforeAnyAnswerAndThenOnEachChange) {
    Json state;
    // The call both answers and remembers: on true it fills the state and stores its text, so the
    // next call returns false until some part of that text differs.
    EXPECT_TRUE(CheckAgreements::TryGetStateToReport(state));
    EXPECT_EQ(CheckAgreements::ReportedState.Value(),
              "GDPR=False;COPPA=False;CoppaControl=False;CollectData=True;Country=;Geography=Unknown;"
              "MaxHasConsent=NotSet;MaxDoNotSell=NotSet;Att=NotApplicable");
    EXPECT_FALSE(CheckAgreements::TryGetStateToReport(state));

    Answer(true, "FR");
    EXPECT_TRUE(CheckAgreements::TryGetStateToReport(state));
    // The answer for FR moves Geography from Unknown to Gdpr, which makes the state new and worth
    // one more report.
    EXPECT_EQ(state["Geography"].AsText(), "Gdpr");
    EXPECT_FALSE(CheckAgreements::TryGetStateToReport(state));
}

}
}
