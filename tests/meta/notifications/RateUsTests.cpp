/*
 * Checks how RateUs picks between the review flow and a store page, and what it reports through
 * its callback. The desktop review service reads its result codes from the preferences, so a test
 * chooses the outcome by writing them before the launch. The browser opener is replaced by one
 * that records addresses.
 */
#include "core/services/StoreVerifier.h"
#include "engine/storage/Preferences.h"
#include "meta/notifications/RateUs.h"
#include "meta/notifications/ReviewService.h"
#include "platform/browser/Browser.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class RateUsTest : public EngineTest {
protected:
    RateUsTest() {
        // The opener is static and captures this fixture, so the destructor has to take it out
        // again before the fixture is gone.
        Browser::SetOpener([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }

    ~RateUsTest() override { Browser::SetOpener({}); }

    // Stays empty if no answer came within three frames, so a callback that never runs fails the
    // comparison with true or false.
    std::optional<bool> Rate() {
        std::optional<bool> result;
        RateUs::Launch([&result](bool worked) { result = worked; }, "");
        RunFrames(3);
        return result;
    }

    std::vector<std::string> Opened;
};

TEST_F(RateUsTest, ReportsTheReviewFlowsOutcome) {
    struct Case {
        int Request;
        int Launch;
        bool Expected;
        const char* Error;
    };
    // The request code is looked at first and the launch code only after a request of 0. Any code
    // other than 0 ends in false and is named in the logged error.
    const std::vector<Case> cases = {
        {0, 0, true, nullptr},
        {3, 0, false, "Review flow request failed: 3"},
        {1, 0, false, "Review flow request failed: 1"},
        {0, 2, false, "Review flow launch failed: 2"},
    };
    for (const Case& test : cases) {
        engine::Preferences::SetInt(DesktopReviewService::RequestCodeKey, test.Request);
        engine::Preferences::SetInt(DesktopReviewService::LaunchCodeKey, test.Launch);
        EXPECT_EQ(Rate(), test.Expected) << test.Request << " " << test.Launch;
        if (test.Error) {
            EXPECT_TRUE(TakeError(test.Error)) << test.Error;
        }
    }
    EXPECT_TRUE(Opened.empty());
}

TEST_F(RateUsTest, RuStoreInstallsOpenTheCatalogueAndAlwaysSucceed) {
    engine::Preferences::SetString(StoreVerifier::InstallSourceKey, StoreVerifier::RuStoreInstaller);
    // This code makes the review flow fail, so a result of true shows that the flow was not used.
    engine::Preferences::SetInt(DesktopReviewService::RequestCodeKey, 3);
    EXPECT_EQ(Rate(), true);
    EXPECT_EQ(Opened, std::vector<std::string>{"https://www.rustore.ru/catalog/app/com.dustward.game"});
}

TEST_F(RateUsTest, BuildsReviewAddresses) {
    // No base address gives no result. The parameter is joined with "&" when a query exists and
    // with "?" otherwise, and is not added a second time.
    EXPECT_EQ(RateUs::BuildReviewUrl(""), std::nullopt);
    EXPECT_EQ(RateUs::BuildReviewUrl("https://s.example/app?id=1"), "https://s.example/app?id=1&action=write-review");
    EXPECT_EQ(RateUs::BuildReviewUrl("https://s.example/app"), "https://s.example/app?action=write-review");
    EXPECT_EQ(RateUs::BuildReviewUrl("https://s.example/app?action=write-review"),
              "https://s.example/app?action=write-review");
}

}

}
