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
    list.Conditions = {nullptr, New<Fixed>(false), New<Fixed>(true), later};
    EXPECT_TRUE(list.IsMet());
    EXPECT_EQ(later->Asked, 0);
}

}
