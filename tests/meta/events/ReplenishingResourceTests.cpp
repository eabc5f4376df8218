/*
 * Covers two stocks kept in plain records: one that refills by time up to a maximum and one that
 * merely counts. The refilling stock stores an amount with the timestamp it was true at and works
 * out the present amount from the periods passed since; spending writes both back. Either can be
 * made infinite for a while, during which spends succeed and cost nothing. Tests move the clock
 * and inspect the record to see what was stored and what was only computed.
 */
#include "meta/events/CommonResource.h"
#include "meta/events/ReplenishingResource.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// A stock of at most 5 that refills one unit every 600 seconds, on a clock the test sets.
class ReplenishingResourceTest : public ::testing::Test {
protected:
    ReplenishingResourceData Record;
    std::int32_t Now = 1000;
    std::int32_t Max = 5;
    std::int32_t Period = 600;
    // The functions read the members at each call, so a test can change Now, Max or Period midway.
    // Stock is declared last so that they are initialised before it.
    ReplenishingResource Stock{[this]() -> ReplenishingResourceData& { return Record; }, [this] { return Max; },
                               [this] { return Period; }, [this] { return Now; }};

    void Store(std::int32_t amount, std::int32_t timestamp) {
        Record.AmountAtTimestamp = amount;
        Record.Timestamp = timestamp;
    }
};

TEST_F(ReplenishingResourceTest, NewRecordIsFullWithAPeriodAndEmptyWithout) {
    Now = 1'700'000'000;
    EXPECT_EQ(Stock.GetAmount(), 5);
    EXPECT_TRUE(Stock.IsMaxAmount());
    // The 5 was computed and not stored, so without a period the same record reads 0.
    Period = 0;
    EXPECT_EQ(Stock.GetAmount(), 0);
    Now += 1'000'000;
    EXPECT_EQ(Stock.GetAmount(), 0) << "a period of 0 never refills";
}

TEST_F(ReplenishingResourceTest, SpendingFromFullStartsThePeriodAtTheSpend) {
    Store(5, 1000);
    // The period starts at the spend, so the unit is back at 1000 + 600.
    ASSERT_TRUE(Stock.Consume(1));
    EXPECT_EQ(Record.AmountAtTimestamp, 4);
    EXPECT_EQ(Record.Timestamp, 1000);
    Now = 1599;
    EXPECT_EQ(Stock.GetAmount(), 4);
    EXPECT_EQ(Stock.GetRemainTime(), 1);
    Now = 1600;
    EXPECT_EQ(Stock.GetAmount(), 5);
    EXPECT_FALSE(Stock.IsReplenishing());
    EXPECT_EQ(Stock.GetRemainTime(), 0);
    EXPECT_EQ(Stock.GetElapsedTime(), 0);
}

TEST_F(ReplenishingResourceTest, SpendingKeepsTheRunningPeriod) {
    Store(2, 1000);
    // 1300 s hold two whole periods and 100 s more: 2 + 2 = 4 units, with 500 s left for the
    // fifth.
    Now = 2300;
    EXPECT_EQ(Stock.GetAmount(), 4);
    EXPECT_EQ(Stock.GetElapsedTime(), 100);
    EXPECT_EQ(Stock.GetFullReplenishTime(), 500);
    ASSERT_TRUE(Stock.Consume(1));
    EXPECT_EQ(Record.AmountAtTimestamp, 3);
    // The timestamp moves by whole periods, 1000 + 2 × 600, and not to the present 2300, which
    // would lose the 100 s already waited.
    EXPECT_EQ(Record.Timestamp, 2200);
    Now = 2799;
    EXPECT_EQ(Stock.GetAmount(), 3);
    Now = 2800;
    EXPECT_EQ(Stock.GetAmount(), 4) << "the next unit still comes at 2800";
}

TEST_F(ReplenishingResourceTest, StockAboveTheMaximumStaysAndRefillsOnlyBelowIt) {
    Store(5, 1000);
    Stock.Add(10);
    EXPECT_EQ(Record.AmountAtTimestamp, 15);
    EXPECT_EQ(Stock.GetAmount(), 15);
    EXPECT_FALSE(Stock.IsReplenishing());
    Now = 5000;
    EXPECT_EQ(Stock.GetAmount(), 15) << "no refill above the maximum";
    // These spends bring 15 down to 5, which is still full, so no period starts yet.
    ASSERT_TRUE(Stock.Consume(5));
    ASSERT_TRUE(Stock.Consume(5));
    Now = 7000;
    // Crosses below the maximum at 7000. Counted from 5000, four units instead of one would be
    // back by 7600.
    ASSERT_TRUE(Stock.Consume(5));
    EXPECT_EQ(Stock.GetAmount(), 0);
    Now = 7600;
    EXPECT_EQ(Stock.GetAmount(), 1) << "refills from the spend that brought it below the maximum";
}

TEST_F(ReplenishingResourceTest, ShortSpendIsRefusedAndOnlySyncs) {
    Store(1, 1000);
    Now = 1700;
    EXPECT_FALSE(Stock.CanConsume(3));
    // The refusal still writes the refill that was due: one unit at 1600, with the 100 s since
    // then kept.
    EXPECT_FALSE(Stock.Consume(3));
    EXPECT_EQ(Record.AmountAtTimestamp, 2);
    EXPECT_EQ(Record.Timestamp, 1600);
    EXPECT_EQ(Stock.GetAmount(), 2);
}

TEST_F(ReplenishingResourceTest, InfinityPeriodSpendsNothingAndLengthens) {
    Store(0, 1000);
    EXPECT_FALSE(Stock.IsInfinite());
    // The second call extends the running period, 1000 + 60 + 60, instead of restarting it.
    Stock.AddInfinityTime(60);
    Stock.AddInfinityTime(60);
    EXPECT_EQ(Record.InfinityTimestamp, 1120);
    EXPECT_EQ(Stock.GetInfinityRemainTime(), 120);
    EXPECT_TRUE(Stock.CanConsume(3));
    EXPECT_TRUE(Stock.Consume(3));
    EXPECT_EQ(Stock.GetAmount(), 0);
    // The end is exclusive, and 120 s are too few to have refilled a unit.
    Now = 1120;
    EXPECT_FALSE(Stock.IsInfinite());
    EXPECT_FALSE(Stock.Consume(1));
}

TEST_F(ReplenishingResourceTest, ClockBehindTheStockEmptiesTheRecord) {
    Store(1, 5000);
    // 1000 s back is one whole period, which leaves 1 - 1 = 0 and the record untouched.
    Now = 4000;
    EXPECT_EQ(Stock.GetAmount(), 0) << "one period back costs the one unit";
    EXPECT_EQ(Record.Timestamp, 5000);
    // 2000 s back is three periods, and 1 - 3 falls below zero; the read itself then rewrites the
    // record as empty at the present time, so refilling can resume.
    Now = 3000;
    EXPECT_EQ(Stock.GetAmount(), 0);
    EXPECT_EQ(Record.Timestamp, 3000);
    EXPECT_EQ(Record.AmountAtTimestamp, 0);
    Now = 3600;
    EXPECT_EQ(Stock.GetAmount(), 1);
}

TEST_F(ReplenishingResourceTest, ResetAndAMaximumThatChangesAtOnce) {
    Store(12, 1000);
    // Resetting also lowers: the surplus of 12 over 5 is dropped.
    Stock.ResetToMaxAmount();
    EXPECT_EQ(Record.AmountAtTimestamp, 5);
    // Raising the maximum makes a full stock refill from its stored timestamp, with no write to
    // the record.
    Max = 8;
    EXPECT_TRUE(Stock.IsReplenishing());
    Now = 1600;
    EXPECT_EQ(Stock.GetAmount(), 6);
}

TEST(CommonResourceTest, CountsAndRefusesShortSpends) {
    CommonResourceData record;
    std::int32_t now = 100;
    CommonResource stock(record, [&now] { return now; });
    stock.Add(1);
    EXPECT_FALSE(stock.CanConsume(2));
    EXPECT_FALSE(stock.Consume(2));
    EXPECT_EQ(record.Amount, 1);
    EXPECT_TRUE(stock.Consume(1));
    EXPECT_EQ(record.Amount, 0);
    // The stock is empty here, so the spend of 5 below succeeds purely through the period that
    // runs to 100 + 30.
    stock.AddInfinityTime(30);
    EXPECT_EQ(record.InfinityTimestamp, 130);
    EXPECT_TRUE(stock.Consume(5));
    EXPECT_EQ(stock.GetAmount(), 0);
    now = 130;
    EXPECT_FALSE(stock.IsInfinite());
    stock.AddInfinityTime(10);
    EXPECT_EQ(record.InfinityTimestamp, 140) << "a new period starts from now";
}

}
}
