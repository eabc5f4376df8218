/*
 * Exercises the rules shared by the free track and the two paid tracks of an event's pass: who
 * owns a track, which levels are taken, when the sale is open, and how all rows are swept for
 * rewards. The helpers work on a record passed in by the caller and keep their results in it, so
 * the tests read its fields back.
 */
#include "meta/events/EventPassTracks.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

/// The least record an event's pass keeps.
struct PassRecord {
    // The helpers accept this local type, so they must be templates that find the fields by name;
    // renaming a field they use breaks the build.
    bool HasPass = false;
    bool HasPass2 = false;
    std::vector<std::int32_t> Free;
    std::vector<std::int32_t> Prem;
    std::vector<std::int32_t> Prem2;
    bool SaleViewed = false;
    BattlePassComponent::SaleStatus Sale = BattlePassComponent::SaleStatus::None;
};

TEST(EventPassTracksTest, EachTrackKeepsItsOwnLevelsAndOwnership) {
    PassRecord record;
    EXPECT_TRUE(EventPassTracks::IsOwned(record, BattlePassRewardType::Free));
    EXPECT_FALSE(EventPassTracks::IsOwned(record, BattlePassRewardType::Premium));
    // Owning the second paid track does not imply owning the first.
    EventPassTracks::SetOwned(record, BattlePassRewardType::Premium2);
    EXPECT_FALSE(EventPassTracks::IsOwned(record, BattlePassRewardType::Premium));
    EXPECT_TRUE(EventPassTracks::IsOwned(record, BattlePassRewardType::Premium2));

    // Levels returns a reference into the record, so the push lands in Prem2 itself.
    EventPassTracks::Levels(record, BattlePassRewardType::Premium2).push_back(3);
    EXPECT_EQ(record.Prem2, std::vector<std::int32_t>{3});
    EXPECT_TRUE(EventPassTracks::IsTaken(record, 3, BattlePassRewardType::Premium2));
    EXPECT_FALSE(EventPassTracks::IsTaken(record, 3, BattlePassRewardType::Premium));
    EXPECT_FALSE(EventPassTracks::IsTaken(record, 3, BattlePassRewardType::Free));
}

TEST(EventPassTracksTest, TheSaleOpensOnlyInItsWindowAndABuyBeforeItBarsIt) {
    struct Case {
        std::int32_t Remain;
        bool BoughtFirst;
        bool Open;
    };
    // With a window of 60 s, 100 s left is too early, 59 s opens the sale and 0 s is too late. The
    // last case repeats 59 s after a purchase, which keeps the sale shut.
    const Case cases[] = {{100, false, false}, {59, false, true}, {0, false, false}, {59, true, false}};
    for (const Case& test : cases) {
        PassRecord record;
        if (test.BoughtFirst) {
            EventPassTracks::SetOwned(record, BattlePassRewardType::Premium);
        }
        EXPECT_EQ(EventPassTracks::RefreshSale(record, test.Remain, 60), test.Open) << test.Remain;
    }
    // The reverse order of the last case: the sale opens at 30 s and is remembered in the record,
    // so neither the purchase nor 100 s remaining closes it.
    PassRecord opened;
    EventPassTracks::RefreshSale(opened, 30, 60);
    EventPassTracks::SetOwned(opened, BattlePassRewardType::Premium);
    EXPECT_TRUE(EventPassTracks::RefreshSale(opened, 100, 60)) << "a sale once open stays open";
}

TEST(EventPassTracksTest, TheSweepNotesEachRowByTrackAndAsksEveryRow) {
    int asked = 0;
    // Pays the free track on each level and the second paid track on level 2 alone.
    const auto tryCollect = [&asked](std::int32_t level, BattlePassRewardType type) {
        ++asked;
        return type == BattlePassRewardType::Free || (type == BattlePassRewardType::Premium2 && level == 2);
    };
    // Levels run from 1 to 3 on three tracks, so nine questions are asked, and a refusal does not
    // cut the sweep short.
    const EventPassTracks::Drain drain = EventPassTracks::DrainRows(3, tryCollect);
    EXPECT_EQ(asked, 9);
    EXPECT_EQ(drain.Free, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(drain.Prem.empty());
    EXPECT_EQ(drain.Prem2, std::vector<std::int32_t>{2});
    EXPECT_FALSE(drain.IsEmpty());

    const auto none = [](std::int32_t, BattlePassRewardType) { return false; };
    EXPECT_TRUE(EventPassTracks::DrainRows(3, none).IsEmpty());
    EXPECT_FALSE(EventPassTracks::AnyRowOwed(3, none));
    // The single owed row sits on level 3, so a count of 2 must miss it.
    const auto lastPaid = [](std::int32_t level, BattlePassRewardType type) {
        return level == 3 && type == BattlePassRewardType::Premium;
    };
    EXPECT_TRUE(EventPassTracks::AnyRowOwed(3, lastPaid));
    EXPECT_FALSE(EventPassTracks::AnyRowOwed(2, lastPaid));
}

}
}
