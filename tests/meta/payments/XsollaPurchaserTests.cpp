/*
 * Drives the Xsolla purchaser through whole orders against an in-memory game side and a station
 * that records addresses instead of opening a browser. A buy asks the handler for a token, and the
 * handler files the new order under Statuses as Created; a test then edits that status and runs
 * engine time, so that the purchaser's own polling finds the change. Results are read in three
 * places: the buy callback fills Answers, the completion event fills Codes, and the handler keeps
 * its books in Pending and Completed.
 */
#include "TestPack.h"
#include "engine/scene/Time.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/payments/XsollaPurchaser.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

#include <map>

namespace game {
namespace {

/// The game's side as the pay station sees it: books of pending and completed orders, and a server whose order
/// statuses a test sets.
class ScriptedHandler final : public XsollaPurchaser::IHandler {
public:
    std::vector<Purchaser::PendingPurchase> Pending;
    std::vector<std::pair<std::string, bool>> Completed;  ///< Transaction id and whether the caller granted it.
    std::map<std::string, std::string> Statuses;          ///< Order id to status; missing answers a failure.
    int StatusRequests = 0;
    // The one clock of a test, in seconds: it stamps new orders and is also what the purchaser
    // measures their age against.
    int Timestamp_ = 1000;

    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override {
        return TestPack::Find(predicate);
    }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return Pending; }
    void StartPurchase(const Purchaser::PendingPurchase& pending) override {
        Pending.push_back(pending);
        Pending.back().Timestamp = Timestamp_;
    }
    void CancelPurchase(const std::string& transactionId) override {
        // An unknown id changes nothing, so cancelling twice is harmless to the books.
        std::erase_if(Pending,
                      [&](const Purchaser::PendingPurchase& entry) { return entry.TransactionId == transactionId; });
    }
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override {
        if (purchase) {
            Completed.emplace_back(purchase->TransactionId, handled);
        }
    }
    void CreateXsollaToken(const XsollaTokenRequest& request, XsollaTokenCallback callback) override {
        // Numbered by the size of the map, so the first order of an untouched handler is order-1,
        // the id the tests use. Statuses set before a buy would shift the number.
        const std::string order = "order-" + std::to_string(Statuses.size() + 1);
        Statuses[order] = "Created";
        XsollaTokenResponse reply{order, "token", PayUrl, "", ""};
        // The reply lives in this stack frame and is passed by pointer, so the callback must copy
        // whatever it keeps.
        callback(&reply, true);
    }
    void GetXsollaStatus(const XsollaStatusRequest& request, XsollaStatusCallback callback) override {
        // Counted before the lookup, so a request that fails counts as well.
        ++StatusRequests;
        auto found = Statuses.find(request.OrderId);
        if (found == Statuses.end()) {
            callback(nullptr, false);
            return;
        }
        // Only the status and the order id vary; the rest is the same for every order, whatever
        // was bought.
        XsollaStatusResponse reply{found->second, request.OrderId, "5", "GemsPack", "", 5, 499, "RUB"};
        callback(&reply, true);
    }
    std::string PlayerId() override { return "me"; }
    std::string RFMSegment() override { return {}; }
    int32_t PurchasesCount() override { return 0; }
    int32_t Timestamp() override { return Timestamp_; }

    std::string PayUrl = "http://127.0.0.1/pay/station?order=1";
};

/// The pay station without a browser: it remembers what it would have opened.
class HeadlessStation final : public XsollaPurchaser {
public:
    using XsollaPurchaser::XsollaPurchaser;
    std::vector<std::string> Opened;

    void OpenPayStation(const XsollaTokenResponse& reply) override { Opened.push_back(reply.PayStationUrl); }
    // Fixed, so that no result depends on the network of the machine running the tests.
    bool HasInternet() override { return true; }
};

class XsollaTest : public EngineTest {
protected:
    XsollaTest() {
        Localization::LoadAtOnce();
        Purchaser::OnPurchaseCompleted().Add(
            [this](const Ref<Purchaser::Purchase>&, PurchaseErrorCode code) { Codes.push_back(code); });
        // Cancel stays empty until the purchaser raises the timeout event, so testing it for
        // emptiness tells whether the offer has been made.
        Purchaser::OnPurchaseTimeout().Add([this](const Callback& cancel) { Cancel = cancel; });
    }

    /// Buys tier 5; the answer lands in Answers.
    void Buy() {
        Station->Buy(New<TestPack>(), "payload", 5, [this](const Ref<Purchaser::Purchase>& purchase) {
            Answers.push_back(purchase);
            // True says that the goods were granted; it is the flag that ends up beside the order
            // in Completed.
            return true;
        });
    }

    // Must stay above Station: members are initialised in the order of declaration, and Station is
    // built from Handler.
    Ref<ScriptedHandler> Handler = New<ScriptedHandler>();
    Ref<HeadlessStation> Station = New<HeadlessStation>(Handler);
    std::vector<Ref<Purchaser::Purchase>> Answers;
    std::vector<PurchaseErrorCode> Codes;
    Callback Cancel;
};

TEST_F(XsollaTest, APaidOrderIsGrantedOnceByTheLiveCheckAndNotByABackgroundCheck) {
    Buy();
    ASSERT_EQ(Station->Opened.size(), 1u);
    ASSERT_EQ(Handler->Pending.size(), 1u);
    EXPECT_EQ(Handler->Pending[0].Store, "Xsolla");
    RunSeconds(4);
    EXPECT_TRUE(Answers.empty());

    // A start-up check while the live one runs leaves the order to it.
    int backgroundDone = 0;
    Station->CheckPendingPurchases([&] { ++backgroundDone; });
    // No time has run since the call, so a check that skips its order still has to report its end
    // at once.
    EXPECT_EQ(backgroundDone, 1);

    Handler->Statuses["order-1"] = "Paid";
    RunSeconds(4);
    ASSERT_EQ(Answers.size(), 1u);
    ASSERT_TRUE(Answers[0]);
    EXPECT_EQ(Answers[0]->TransactionId, "order-1");
    EXPECT_EQ(Answers[0]->Id, "GemsPack");
    EXPECT_EQ(Answers[0]->Payload, "payload");
    // A grant by the background check would show here as a second entry, marked false.
    EXPECT_EQ(Handler->Completed, (std::vector<std::pair<std::string, bool>>{{"order-1", true}}));
    EXPECT_EQ(Codes, std::vector<PurchaseErrorCode>{PurchaseErrorCode::None});
    EXPECT_TRUE(Station->CheckingPendingPurchases().empty());
}

// With a scale of zero scaled time stands still, so requests that keep coming prove that the
// polling runs on unscaled time.
TEST_F(XsollaTest, TheLiveCheckGoesOnWhileTheGameIsPaused) {
    Time::SetScale(0.0f);
    Buy();
    RunSeconds(1);
    const int first = Handler->StatusRequests;
    EXPECT_GE(first, 1);
    Handler->Statuses["order-1"] = "Paid";
    RunSeconds(4);
    // Restored before the fatal assertion below, which would leave the body early on failure.
    Time::SetScale(1.0f);
    EXPECT_GT(Handler->StatusRequests, first);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_TRUE(Answers[0]);
}

// No offer at four seconds, an offer by eight. Giving up on the wait answers the caller with a
// null purchase, but the order stays in the books, where a later check can still find it paid.
TEST_F(XsollaTest, ALongWaitOffersCancelAndCancellingLeavesTheOrderPending) {
    Buy();
    RunSeconds(4);
    EXPECT_FALSE(Cancel);
    RunSeconds(4);
    ASSERT_TRUE(Cancel);
    Cancel();
    RunSeconds(1);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_FALSE(Answers[0]);
    EXPECT_EQ(Codes, std::vector<PurchaseErrorCode>{PurchaseErrorCode::UserCancelled});
    EXPECT_EQ(Handler->Pending.size(), 1u);
}

// The caller sees the same null purchase and code as after giving up the wait. The difference is
// in the books: here the service itself reports the cancel, so the order is removed.
TEST_F(XsollaTest, APaymentCancelledOnThePageDropsTheOrder) {
    Buy();
    Handler->Statuses["order-1"] = "Canceled";
    RunSeconds(4);
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_FALSE(Answers[0]);
    EXPECT_EQ(Codes, std::vector<PurchaseErrorCode>{PurchaseErrorCode::UserCancelled});
    EXPECT_TRUE(Handler->Pending.empty());
}

// Only the Xsolla entry is checked, hence one call of done for two pending orders. No buy callback
// exists to grant the goods, so the order is handed over with false.
TEST_F(XsollaTest, AnOrderPaidWhileTheGameWasClosedIsQueuedByTheBackgroundCheck) {
    Handler->Pending = {{"GemsPack", "old", "p", 900, "Xsolla"}, {"GemsPack", "other", "", 0, "RuStore"}};
    Handler->Statuses["old"] = "Paid";
    int done = 0;
    Station->CheckPendingPurchases([&] { ++done; });
    RunSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Handler->Completed, (std::vector<std::pair<std::string, bool>>{{"old", false}}));
}

// An order that stays Created is asked about five times and then left alone. That is neither a
// success nor a failure: done is called, but no completion event is raised and the entry stays
// pending.
TEST_F(XsollaTest, ABackgroundCheckGivesUpAfterItsRequestsAndKeepsTheOrder) {
    Handler->Pending = {{"GemsPack", "slow", "p", 900, "Xsolla"}};
    Handler->Statuses["slow"] = "Created";
    int done = 0;
    Station->CheckPendingPurchases([&] { ++done; });
    RunSeconds(60);
    EXPECT_EQ(Handler->StatusRequests, 5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Codes.empty());
    EXPECT_EQ(Handler->Pending.size(), 1u);
}

TEST_F(XsollaTest, ALargeBatchOfPendingOrdersIsReportedByItsCountAndASmallOneOrderByOrder) {
    const struct {
        size_t Orders;
        size_t CountEvents;
        size_t OrderEvents;
    } cases[] = {{3, 1, 0}, {2, 0, 2}};
    // One recorder gathers the events of both cases, so each case subtracts the totals left by the
    // one before.
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    size_t countsBefore = 0;
    size_t ordersBefore = 0;
    size_t startsBefore = 0;
    for (const auto& each : cases) {
        const Ref<ScriptedHandler> handler = New<ScriptedHandler>();
        for (size_t index = 0; index < each.Orders; ++index) {
            const std::string order = "order-" + std::to_string(index);
            handler->Pending.push_back({"GemsPack", order, "", 900, "Xsolla"});
            // A final status ends each check at its first answer, so one second of run time is
            // enough.
            handler->Statuses[order] = "Canceled";
        }
        const Ref<HeadlessStation> station = New<HeadlessStation>(handler);
        int done = 0;
        station->CheckPendingPurchases([&] { ++done; });
        RunSeconds(1);
        size_t counts = 0;
        const std::vector<Json> tries = analytics->Sent("PurchaseCashTryComplete");
        for (const Json& sent : tries) {
            // A numeric Count marks the event that speaks for a whole batch; the other tries
            // belong to single orders.
            counts += sent["Count"].IsNumber() ? 1 : 0;
        }
        const size_t starts = analytics->Sent("PurchaseCashCheckStatusStart").size();
        EXPECT_EQ(counts - countsBefore, each.CountEvents) << each.Orders;
        // In the second case there are 3 tries, 1 of them with a Count from the first case, and no
        // earlier order events: 3 - 1 - 0 = 2.
        EXPECT_EQ(tries.size() - counts - ordersBefore, each.OrderEvents) << each.Orders;
        EXPECT_EQ(starts - startsBefore, each.OrderEvents) << each.Orders;
        EXPECT_EQ(done, static_cast<int>(each.Orders)) << "each check that ends tells the caller";
        EXPECT_TRUE(handler->Pending.empty());
        EXPECT_TRUE(station->CheckingPendingPurchases().empty());
        countsBefore = counts;
        ordersBefore = tries.size() - counts;
        startsBefore = starts;
    }
}

// Read as a date, a stamp of 0 would be the oldest of all, so zero has to mean an unknown time.
// The stale order is 25 hours old and goes during the call itself, before any time runs.
TEST_F(XsollaTest, AnExpiredOrderIsDroppedAndOneWithoutTimeNeverExpires) {
    Handler->Timestamp_ = 1000 + 25 * 3600;
    Handler->Pending = {{"GemsPack", "stale", "", 1000, "Xsolla"}, {"GemsPack", "timeless", "", 0, "Xsolla"}};
    Station->CheckPendingPurchases({});
    ASSERT_EQ(Handler->Pending.size(), 1u);
    EXPECT_EQ(Handler->Pending[0].TransactionId, "timeless");
}

// A negative tier carries the amount itself: -30 is shown as 30 roubles and valued at a hundredth
// of that, 0.3. Tier 0 is shown as 0 roubles, but its value is -1.
TEST_F(XsollaTest, PricesAreRoublesOfTheTier) {
    EXPECT_EQ(Station->GetPrice(2), "199 ₽");
    EXPECT_EQ(Station->GetPrice(0), "0 ₽");
    EXPECT_EQ(Station->GetPrice(-30), "30 ₽");
    EXPECT_DOUBLE_EQ(Station->GetPriceValue(0), -1);
    EXPECT_DOUBLE_EQ(Station->GetPriceValue(-30), 0.3);
}

TEST_F(XsollaTest, TheBrowserIsNeverGivenAnAddressThatIsNotAWebPage) {
    // The plain class is needed here, because HeadlessStation overrides the very method under
    // test.
    const Ref<XsollaPurchaser> plain = New<XsollaPurchaser>(Handler);
    plain->OpenPayStation({"1", "", "file:///etc/passwd", "", ""});
    EXPECT_TRUE(WasLogged("not a web address"));
}

}
}
