/*
 * Checks which of its two badges a ShowNotificationUI displays, how ListNotification combines
 * conditions, and when the ads event reaches a badge. The Fixed condition gives an answer the test
 * can change later and counts how often it is asked, so a test can tell whether a condition was
 * evaluated as well as what the badge shows.
 */
#include "meta/ads/Ads.h"
#include "meta/menu/INotificationCondition.h"
#include "meta/menu/ShowNotificationUI.h"
#include "support/EngineTest.h"

namespace game {

namespace {

using NotificationConditions::INotificationCondition;
using NotificationConditions::ListNotification;

/// Met as it is told.
class Fixed final : public INotificationCondition {
public:
    explicit Fixed(bool met) : Met(met) {}

    bool Met;
    int Asked = 0;

    bool IsMet() override {
        ++Asked;
        return Met;
    }
};

class BadgeTest : public EngineTest {
protected:
    Handle<ShowNotificationUI> Badge() {
        return SpawnWith<ShowNotificationUI>(R"({ "ShowNotificationUI": { "GeneralNotification": "General",
            "AdsNotification": "Ads" }, "Children": [{ "Name": "General" }, { "Name": "Ads" }] })");
    }
};

}

TEST_F(BadgeTest, AtMostOneBadgeShowsAndTheGeneralOneWins) {
    struct Case {
        bool General, Ads;
        bool GeneralShown, AdsShown;
    };
    // With both conditions met the general badge alone shows; the ads badge needs the general
    // condition to be unmet.
    for (const Case c : {Case{true, true, true, false}, Case{false, true, false, true},
                         Case{false, false, false, false}, Case{true, false, true, false}}) {
        const Handle<ShowNotificationUI> badge = Badge();
        badge->ShowGeneralCondition = New<Fixed>(c.General);
        badge->ShowAdsCondition = New<Fixed>(c.Ads);
        badge->Refresh();
        EXPECT_EQ(badge->GeneralNotification->IsActiveSelf(), c.GeneralShown);
        EXPECT_EQ(badge->AdsNotification->IsActiveSelf(), c.AdsShown);
    }
}

TEST_F(BadgeTest, AListIsMetByItsFirstMetConditionAndSkipsEmptyEntries) {
    ListNotification list;
    EXPECT_FALSE(list.IsMet());
    const auto later = New<Fixed>(true);
    // The null is passed over, the first condition says no and the second says yes, so the last is
    // not asked.
    list.Conditions = {nullptr, New<Fixed>(false), New<Fixed>(true), later};
    EXPECT_TRUE(list.IsMet());
    EXPECT_EQ(later->Asked, 0);
}

TEST_F(BadgeTest, AnAdsBadgeGoesOutAtOnceWhenAnAdCannotBeShown) {
    const Handle<ShowNotificationUI> badge = Badge();
    const auto ads = New<Fixed>(true);
    badge->ShowAdsCondition = ads;
    // Switched off and on after the condition is assigned, so that whatever the badge sets up on
    // activation finds it there.
    badge->GetSceneObject().SetActive(false);
    badge->GetSceneObject().SetActive(true);
    badge->Refresh();
    ASSERT_TRUE(badge->AdsNotification->IsActiveSelf());
    ads->Met = false;
    // No Refresh follows the change to Met, so the event itself has to make the badge ask again.
    Ads::OnCantShowAdsMessage.Raise();
    EXPECT_FALSE(badge->AdsNotification->IsActiveSelf());

    // Once the badge is off, the event no longer reaches it.
    badge->GetSceneObject().SetActive(false);
    const int asked = ads->Asked;
    Ads::OnCantShowAdsMessage.Raise();
    EXPECT_EQ(ads->Asked, asked);
}

TEST_F(BadgeTest, ABadgeWithoutAnAdsConditionIgnoresTheAdsEvent) {
    const Handle<ShowNotificationUI> badge = Badge();
    const auto general = New<Fixed>(false);
    badge->ShowGeneralCondition = general;
    badge->GetSceneObject().SetActive(false);
    badge->GetSceneObject().SetActive(true);
    // Counted after the reactivation, so that questions asked during it do not blur the result.
    const int asked = general->Asked;
    Ads::OnCantShowAdsMessage.Raise();
    EXPECT_EQ(general->Asked, asked);
}

}
