#include "meta/clans/raid/ClanRaidUI.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int Start = 1772445600;

/// The raid's stamp is its start: the timer counts down the week that follows it and stops at zero.
TEST(ClanRaidUITest, TheTimerCountsDownTheWeekAfterTheRaidsStart) {
    struct Case {
        int Now;
        int Left;
    };
    const Case cases[] = {
        {Start, ClanRaidUI::RaidDuration},
        {Start + 3600, ClanRaidUI::RaidDuration - 3600},
        {Start + ClanRaidUI::RaidDuration - 1, 1},
        {Start + ClanRaidUI::RaidDuration, 0},
        {Start + ClanRaidUI::RaidDuration + 86400, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClanRaidUI::SecondsLeft(Start, c.Now), c.Left) << c.Now - Start;
    }
}

}
}
