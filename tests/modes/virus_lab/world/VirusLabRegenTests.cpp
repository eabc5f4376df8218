/*
 * Checks the refill of a counter from elapsed time. The function changes count and time stamp in
 * place and returns whether it changed them, so each row compares all three.
 */
#include "modes/virus_lab/world/VirusLabRegen.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct RegenCase {
    const char* Name;
    std::int32_t Count, Timestamp, Max, Interval, Now, PerInterval;
    bool Refreshed;
    std::int32_t CountAfter, TimestampAfter;
};

TEST(VirusLabRegenTest, RefillsWholeIntervalsOnlyAndKeepsTheRemainder) {
    const RegenCase cases[] = {
        {"150 s at 60 s add two and keep 30 s", 1, 1000, 5, 60, 1150, 1, true, 3, 1120},
        {"capped at the maximum", 1, 1000, 2, 60, 1600, 1, true, 2, 1600},
        {"several a step", 0, 0, 10, 10, 25, 3, true, 6, 20},
        {"no interval", 1, 1000, 5, 0, 2000, 1, false, 1, 1000},
        {"full: the time stamp stays", 5, 1000, 5, 60, 2000, 1, false, 5, 1000},
        {"a time stamp in the future", 1, 2000, 5, 60, 1000, 1, false, 1, 2000},
        {"less than one interval", 1, 1000, 5, 60, 1059, 1, false, 1, 1000},
    };
    for (const RegenCase& c : cases) {
        std::int32_t count = c.Count;
        std::int32_t timestamp = c.Timestamp;
        // In the first row 150 / 60 gives 2 whole intervals, and the stamp moves by 2 * 60 to
        // 1120. Moving it to now would lose the 30 s already waited. In the third, 2 steps of 3
        // give 6.
        EXPECT_EQ(VirusLabRegen::Refresh(count, timestamp, c.Max, c.Interval, c.Now, c.PerInterval), c.Refreshed)
            << c.Name;
        EXPECT_EQ(count, c.CountAfter) << c.Name;
        EXPECT_EQ(timestamp, c.TimestampAfter) << c.Name;
    }
}

}
}
