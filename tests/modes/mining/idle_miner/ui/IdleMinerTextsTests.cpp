/*
 * Checks the texts made from a number of seconds, for the time away and for the time left. The
 * expected strings are put together from localised words, so the texts must be loaded first.
 */
#include "modes/mining/idle_miner/ui/IdleMinerOfflinePopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIUtils.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class IdleMinerTextsTest : public EngineTest {
protected:
    IdleMinerTextsTest() { Localization::LoadAtOnce(); }
};

TEST_F(IdleMinerTextsTest, TimeAwayIsSecondsMinutesOrHoursWithTheMinutesLeftOver) {
    const std::string sec = Localized("idleminer_ui.sec");
    const std::string min = Localized("idleminer_ui.min");
    const std::string hour = Localized("idleminer_ui.hour");
    EXPECT_EQ(IdleMinerOfflinePopup::FormatDuration(45), "45 " + sec);
    // 3599 s is 59 min 59 s: the odd seconds are dropped, not rounded up to an hour.
    EXPECT_EQ(IdleMinerOfflinePopup::FormatDuration(3599), "59 " + min);
    // The 30 s beyond two hours make no full minute, and a zero minute part is left out.
    EXPECT_EQ(IdleMinerOfflinePopup::FormatDuration(7230), "2 " + hour);
    EXPECT_EQ(IdleMinerOfflinePopup::FormatDuration(7260), "2 " + hour + " 1 " + min);
}

TEST_F(IdleMinerTextsTest, ATimeLeftRoundsUpAndSaysDoneOnlyWhenAsked) {
    EXPECT_EQ(IdleMinerUIUtils::FormatTime(0.0f, true), Localized("idleminer_ui.done"));
    EXPECT_NE(IdleMinerUIUtils::FormatTime(0.0f, false), Localized("idleminer_ui.done"));
    // 89.2 goes up to 90 although 89 is nearer, and the flag changes nothing while time is left.
    EXPECT_EQ(IdleMinerUIUtils::FormatTime(89.2f, true), IdleMinerUIUtils::FormatTime(90.0f, false));
    EXPECT_NE(IdleMinerUIUtils::FormatTime(89.2f, true), IdleMinerUIUtils::FormatTime(89.0f, false));
}

}
}
