/*
 * Keeps the daily count of rewarded ads in three stored values that belong together: the day of
 * the last counted ad, that day's count and the count before it.
 */
#include "meta/ads/BaseAds.h"

#include "core/services/TimeController.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BaseAds, Component) {}

bool BaseAds::Load(bool interstitial) {
    static_cast<void>(interstitial);
    Log::Error("LOAD NOT IMPLEMENTED");
    return false;
}

void BaseAds::CountAds(engine::Json* parameters) {
    const int today = TimeController::Instance().DayOfYear();
    int count = 1;
    if (today == Day.Value()) {
        count = CountForToday.Value() + 1;
    } else {
        // The old count must move before it is overwritten: 3 ads on day 10 and one on day 11
        // leave 3 as the previous count and 1 for today.
        CountForPreviousDay.Set(CountForToday.Value());
        Day.Set(today);
    }
    CountForToday.Set(count);
    if (parameters) {
        parameters->Set("CountForToday", count);
    }
}

int BaseAds::GetCountForPreviousDay() const {
    const int today = TimeController::Instance().DayOfYear();
    // Nothing has been counted yet today, so the stored "today" count is still yesterday's.
    if (today == Day.Value() + 1) {
        return CountForToday.Value();
    }
    if (today == Day.Value()) {
        return CountForPreviousDay.Value();
    }
    return 0;
}

}
