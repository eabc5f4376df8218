/*
 * Runs the RuStore purchaser against a scripted local store and in-memory books, over simulated
 * time. A purchase passes from the books' start record to the store, then to validation, the
 * grant, the acknowledgement and the removal of the record; a purchase whose answer was lost is
 * picked up by a later check of what the store holds. Steps added to the store script the outcome
 * of its coming calls and must be in place before the call they are meant for. Most answers arrive
 * frames later, so the tests run frames or seconds before they check.
 */
#include "TestPack.h"
#include "core/routines/RoutineHelper.h"
#include "engine/scene/Loop.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/PurchaseTiers.h"
#include "meta/payments/RuStorePurchaser.h"
#include "platform/network/InternetReachability.h"
#include "support/EngineTest.h"

#include <set>

namespace game {
namespace {

/// Books of our own: the server starts and validates whatever it is asked, a frame later; the queue of unhandled
/// purchases grants at once unless a test holds it.
class TestBooks final : public RuStorePurchaser::IHandler {
public:
    std::vector<Purchaser::PendingPurchase> Pending;
    // Holds transaction ids from both ways of granting, the buyer's callback and the queue,
    // whereas Handled gets those granted by the callback. An id found here but not there was
    // granted by the queue.
    std::set<std::string> Completed;
    std::vector<std::string> Handled;
    bool RefuseStart = false;
    // Empty means that the server accepts the purchase; other text is passed on as the reason for
    // rejecting it.
    std::string ValidationError;
    bool QueueGrants = true;
    bool SellsPack = true;  ///< False: the catalogue no longer lists the pack.
    int Validations = 0;
    // The clock stands still unless a test moves it, so the ages of pending records are exact to
    // the second.
    int32_t Now = 1'000'000;

    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override {
        return SellsPack ? TestPack::Find(predicate) : nullptr;
    }
    bool Inited() const override { return true; }
    std::string PlayerId() override { return "player"; }
    std::string RFMSegment() override { return "rfm"; }
    int32_t PurchasesCount() override { return static_cast<int32_t>(Completed.size()); }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return Pending; }
    void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) override {
        if (!RefuseStart) {
            // The record is stamped and stored at once, while the answer follows a frame later. A
            // refused start leaves no record behind.
            Purchaser::PendingPurchase stamped = pending;
            stamped.Timestamp = Now;
            Pending.push_back(stamped);
        }
        const bool started = !RefuseStart;
        RoutineHelper::InvokeWithFrameDelay([completed, started] { completed(started); });
    }
    void ValidateRuStorePurchase(const Ref<Purchaser::Purchase>&, const Purchaser::PendingPurchase*,
                                 OnValidated onValidated) override {
        Validations += 1;
        // Copied now, so a test that changes the error afterwards does not alter an answer already
        // on its way.
        const std::string error = ValidationError;
        RoutineHelper::InvokeWithFrameDelay([onValidated, error] { onValidated(error); });
    }
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override {
        // A purchase that its buyer did not grant is left unrecorded here; it can still become
        // completed through the queue.
        if (purchase && handled) {
            Completed.insert(purchase->TransactionId);
            Handled.push_back(purchase->TransactionId);
        }
    }
    void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) override {
        // While the queue is held the purchase stays out of Completed, which is how the purchaser
        // can tell that nothing was granted.
        if (QueueGrants) {
            Completed.insert(purchase->TransactionId);
        }
    }
    void RemovePendingPurchase(const std::string& transactionId) override {
        std::erase_if(Pending,
                      [&](const Purchaser::PendingPurchase& entry) { return entry.TransactionId == transactionId; });
    }
    bool IsPurchaseCompleted(const std::string& transactionId) const override {
        return Completed.contains(transactionId);
    }
    void SaveProfile() override {}
    int32_t Timestamp() override { return Now; }
};

/// A game installed from the store, whose purchases analytics report.
class StoreInstall final : public Analytics::IUserProperties {
public:
    std::string InstallSource() const override { return "ru.vk.store"; }
    std::optional<Json> GetProperties(bool) override { return std::nullopt; }
};

class RuStorePurchaserTest : public EngineTest {
protected:
    RuStorePurchaserTest() {
        // Support, connection and client are static and are set for each test before a purchaser
        // is made, because making one already starts the connection to the store.
        RuStorePurchaser::SetSupported(true);
        InternetReachability::SetForceOffline(false);
        Store = New<LocalRuStore>(std::string());
        RuStorePayClient::Instance() = Store;
        Spawn(R"({ "GameManagers": {} })");
    }

    Ref<RuStorePurchaser> Started() {
        // The start is under way from construction and the frames let it be answered. Steps meant
        // for the start must be added before this call; tests that watch the start itself
        // construct the purchaser directly.
        const Ref<RuStorePurchaser> purchaser = New<RuStorePurchaser>(Books);
        RunFrames(5);
        return purchaser;
    }

    /// Buys tier 5; the result holds whether a purchase came back, once it has.
    std::shared_ptr<std::optional<bool>> Buy(RuStorePurchaser& purchaser, bool grant = true) {
        // Three states: empty while unanswered, false when answered without a purchase, true when
        // one came back. It is shared because the answer may arrive long after this helper has
        // returned.
        const auto result = std::make_shared<std::optional<bool>>();
        purchaser.Buy(New<TestPack>(), "payload", 5, [result, grant](const Ref<Purchaser::Purchase>& purchase) {
            *result = purchase != nullptr;
            // Tells the purchaser whether the buyer granted the goods; false leaves the grant to
            // the queue of unhandled purchases.
            return grant;
        });
        return result;
    }

    Ref<LocalRuStore> Store;
    Ref<TestBooks> Books = New<TestBooks>();
};

TEST_F(RuStorePurchaserTest, WithoutTheStoreNothingIsAskedAndTheProviderNeverServes) {
    RuStorePurchaser::SetSupported(false);
    const Ref<RuStorePurchaser> purchaser = New<RuStorePurchaser>(Books);
    EXPECT_FALSE(purchaser->IsInitializing());
    EXPECT_EQ(purchaser->LastError(), "PlatformNotSupported");
    EXPECT_EQ(purchaser->GetPrice(5), "$5");
    // Without the store prices fall back to dollars, and a negative tier counts cents: -30 gives
    // $0.30. The numeric value is still the rouble one, 499 for tier 5.
    EXPECT_EQ(purchaser->GetPrice(-30), "$0.30");
    EXPECT_EQ(purchaser->GetPrice(-50), "$0.50");
    EXPECT_DOUBLE_EQ(purchaser->GetPriceValue(5), 499);
}

TEST_F(RuStorePurchaserTest, TheCatalogueGivesPricesAndSumsOfTiers) {
    const Ref<RuStorePurchaser> purchaser = Started();
    ASSERT_TRUE(purchaser->IsAvailable());
    EXPECT_FALSE(purchaser->IsInitializing());
    EXPECT_EQ(purchaser->GetIsoCurrencyCode(), "RUB");
    EXPECT_EQ(purchaser->GetPrice(5), "499 ₽");
    EXPECT_DOUBLE_EQ(purchaser->GetPriceValue(5), 499);
    // 2 x 9999 + 3 x 999 + 4 x 99
    EXPECT_EQ(purchaser->GetPriceSum(234), "23391 RUB");
}

TEST_F(RuStorePurchaserTest, AFailedStartIsRetriedAtMostTwiceInASeries) {
    // Each attempt uses up one step, so three steps fail the first start and both retries, and a
    // fourth attempt would succeed. The middle failure differs so that the last error shows which
    // attempt has run.
    Store->AddStep("Availability", "Unavailable");
    Store->AddStep("Availability", "Network");
    Store->AddStep("Availability", "Unavailable");
    const Ref<RuStorePurchaser> purchaser = Started();
    EXPECT_EQ(purchaser->LastError(), "Availability/NotAvailable");
    EXPECT_FALSE(purchaser->IsInitializing());
    // Long enough for one retry to fall due but not two, so the errors can be checked one at a
    // time.
    RunSeconds(5.5f);
    EXPECT_EQ(purchaser->LastError(), "Availability/RuStorePaymentNetworkException: No connection");
    RunSeconds(5.5f);
    EXPECT_EQ(purchaser->LastError(), "Availability/NotAvailable");
    // No further retry may follow: the state still shows the third of three attempts.
    RunSeconds(6);
    EXPECT_NE(purchaser->StateDescription().find("attempt=3/3"), std::string::npos) << purchaser->StateDescription();
    EXPECT_FALSE(purchaser->IsAvailable());
    // A purchase finds it given up, and starts a new series that succeeds.
    const auto result = Buy(*purchaser);
    // The purchase that restarts the connection does not wait for it. It is answered without a
    // purchase before a frame has run, and the buyer has to try again.
    EXPECT_EQ(*result, std::optional<bool>(false));
    RunFrames(5);
    EXPECT_TRUE(purchaser->IsAvailable());
}

TEST_F(RuStorePurchaserTest, AStoreThatNeverAnswersTimesOutInForegroundTimeOnly) {
    Store->AddStep("Availability", "Silent");
    const Ref<RuStorePurchaser> purchaser = New<RuStorePurchaser>(Books);
    // Of the 26 s that pass in all, 10 are spent paused. After 20 s just 10 count and the start
    // still waits; the last 6 bring the foreground time to 16 s, past the limit of 15.
    RunSeconds(10);
    engine::Loop::SetAppPaused(true);
    RunSeconds(10);
    EXPECT_TRUE(purchaser->IsInitializing());
    engine::Loop::SetAppPaused(false);
    RunSeconds(6);
    EXPECT_FALSE(purchaser->IsInitializing());
    EXPECT_EQ(purchaser->LastError(), "Timeout/Timeout: SDK не ответил за 15 c на переднем плане");
}

TEST_F(RuStorePurchaserTest, LongFramesCountHalfASecondOfForegroundEachButAllOfTheirRealTime) {
    Store->AddStep("Availability", "Silent");
    const Ref<RuStorePurchaser> purchaser = New<RuStorePurchaser>(Books);
    // Lets the start reach the silent store before the stalls begin.
    RunFrames(5);
    bool waited = false;
    RoutineHelper::LaunchRoutine(purchaser->WaitInitialized([&waited] { waited = true; }));
    // The wait is measured in real time and ends with this one frame, while the start's own
    // timeout counts it as 0.5 s. The two clocks have to stay separate.
    engine::Loop::Frame(16.0);
    RunFrames(1);
    EXPECT_TRUE(waited) << "a stall of 16 s ends a wait of 15 s of real time";
    for (int frame = 0; frame < 28; ++frame) {
        engine::Loop::Frame(10.0);
    }
    EXPECT_TRUE(purchaser->IsInitializing()) << "29 stalls count 14.5 s of foreground";
    // The thirtieth stall brings the count to 30 * 0.5 = 15 s, with the few short frames on top,
    // which ends the start.
    engine::Loop::Frame(10.0);
    EXPECT_FALSE(purchaser->IsInitializing());
    EXPECT_EQ(purchaser->LastError(), "Timeout/Timeout: SDK не ответил за 15 c на переднем плане");
}

TEST_F(RuStorePurchaserTest, APurchaseIsGrantedThenAcknowledgedAndASecondOneWaits) {
    const Ref<RuStorePurchaser> purchaser = Started();
    const auto first = Buy(*purchaser);
    // No frame has run since the first purchase began, so this one is turned away at once instead
    // of being queued.
    const auto second = Buy(*purchaser);
    EXPECT_EQ(*second, std::optional<bool>(false));
    RunFrames(10);
    ASSERT_EQ(*first, std::optional<bool>(true));
    ASSERT_EQ(Store->Purchases().size(), 1u);
    const ProductPurchase& owned = Store->Purchases()[0];
    EXPECT_EQ(owned.acknowledgementState, AcknowledgementState::ACKNOWLEDGED);
    // The books know the purchase by the store's invoice id, so that id has to serve as the
    // transaction id from the grant to the acknowledgement.
    EXPECT_EQ(Books->Handled, std::vector<std::string>{owned.invoiceId});
    EXPECT_TRUE(Books->Pending.empty());
}

TEST_F(RuStorePurchaserTest, AFailedOrRefusedPurchaseGrantsNothing) {
    const Ref<RuStorePurchaser> purchaser = Started();
    Store->AddStep("Purchase", "Cancelled");
    const auto cancelled = Buy(*purchaser);
    RunFrames(10);
    EXPECT_EQ(*cancelled, std::optional<bool>(false));
    // Set after the first purchase has ended, so each purchase meets one obstacle: the first fails
    // in the store, the second in the books.
    Books->RefuseStart = true;
    const auto refused = Buy(*purchaser);
    RunFrames(10);
    EXPECT_EQ(*refused, std::optional<bool>(false));
    EXPECT_TRUE(Store->Purchases().empty());
    EXPECT_TRUE(Books->Completed.empty());
}

TEST_F(RuStorePurchaserTest, ALateAnswerOfATimedOutPurchaseCompletesOnlyThroughTheRecheck) {
    const Ref<RuStorePurchaser> purchaser = Started();
    // The answer is due after 200 s but the purchase is given up by 181 s, so it arrives when
    // nobody is waiting for it.
    Store->SetDelay(200);
    const auto first = Buy(*purchaser);
    RunSeconds(181);
    ASSERT_EQ(*first, std::optional<bool>(false));
    // A second purchase is in progress when the first one's answer arrives: it must stay the second's.
    Store->SetDelay(0);
    // The second purchase never gets an answer of its own, so a result on it could come only from
    // the first one's late answer.
    Store->AddStep("Purchase", "Silent");
    const auto second = Buy(*purchaser);
    // Moves the clock from 181 s to 206 s, past the moment the first answer is due.
    RunSeconds(25);
    EXPECT_FALSE(second->has_value());
    EXPECT_TRUE(Books->Handled.empty());
    EXPECT_TRUE(purchaser->IsPurchaseInProgress());
}

TEST_F(RuStorePurchaserTest, RecoveryGrantsValidatedPurchasesAndAcknowledgesThemOnce) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // Matches the install source that StoreInstall reports.
    analytics->GetSceneObject().GetComponent<Analytics>()->Stores = {"ru.vk.store"};
    Analytics::SetUserProperties(New<StoreInstall>());
    const Ref<RuStorePurchaser> purchaser = Started();
    // Paid, but the answer was lost with the app.
    Store->AddStep("Purchase", "Lost");
    Buy(*purchaser);
    // Outlasts the wait for the purchase; the 12 s further down leave time for the recheck that
    // finds it in the store.
    RunSeconds(181);
    ASSERT_EQ(Store->Purchases().size(), 1u);
    RunSeconds(12);
    EXPECT_EQ(Books->Completed.size(), 1u);
    EXPECT_EQ(Store->Purchases()[0].acknowledgementState, AcknowledgementState::ACKNOWLEDGED);
    EXPECT_TRUE(Books->Pending.empty());
    // Reported once, with its revenue, as a live purchase is.
    const std::vector<Json> purchases = analytics->Sent("Purchase");
    ASSERT_EQ(purchases.size(), 1u);
    // The event carries the id under which the books completed the purchase, which ties the report
    // to the grant.
    EXPECT_EQ(purchases[0]["TransactionId"].AsText(), *Books->Completed.begin());
    EXPECT_EQ(analytics->Sent("PurchaseCash").size(), 1u);
}

TEST_F(RuStorePurchaserTest, RecoveryLeavesWhatTheServerRejectsOrTheQueueDidNotGrant) {
    const Ref<RuStorePurchaser> purchaser = Started();
    const auto result = Buy(*purchaser, false);
    // Set before frames run, so it is in force when the answer comes. The buyer receives the
    // purchase but declines it and the queue holds it, so it must stay unacknowledged.
    Books->QueueGrants = false;
    RunFrames(10);
    ASSERT_EQ(*result, std::optional<bool>(true));
    EXPECT_EQ(Store->Purchases()[0].acknowledgementState, AcknowledgementState::PENDING);
    // Three checks follow on the same purchase: the server rejects it, then accepts it while the
    // queue still holds it, and finally the queue grants it. Just the last may acknowledge it,
    // since an earlier acknowledgement would close a purchase whose goods were never given.
    Books->ValidationError = "Invalid";
    bool done = false;
    purchaser->CheckPendingPurchases([&done] { done = true; });
    RunFrames(10);
    // A rejected purchase must not keep the check from reporting its end.
    EXPECT_TRUE(done);
    EXPECT_TRUE(Books->Completed.empty());
    Books->ValidationError.clear();
    // The callback may be empty when the caller does not need to know about the end.
    purchaser->CheckPendingPurchases({});
    RunFrames(10);
    EXPECT_TRUE(Books->Completed.empty()) << "not granted by the queue";
    Books->QueueGrants = true;
    purchaser->CheckPendingPurchases({});
    RunFrames(10);
    EXPECT_EQ(Books->Completed.size(), 1u);
    EXPECT_EQ(Store->Purchases()[0].acknowledgementState, AcknowledgementState::ACKNOWLEDGED);
}

TEST_F(RuStorePurchaserTest, APaidPurchaseOfAProductNoCatalogueListsIsValidatedOnceAndLeftAlone) {
    const Ref<RuStorePurchaser> purchaser = Started();
    Store->AddStep("Purchase", "Lost");
    Buy(*purchaser);
    // The pack leaves the catalogue after the purchase has begun, so the recovery finds a paid
    // purchase with no product to grant.
    Books->SellsPack = false;
    Books->QueueGrants = false;
    RunSeconds(181 + 12);
    EXPECT_EQ(Books->Validations, 1);
    EXPECT_TRUE(Books->Pending.empty()) << "its pending record is dropped";
    // By now neither Pending nor Completed mentions the purchase, though the store still lists it
    // as unacknowledged, so the purchaser itself has to remember that it was validated.
    purchaser->CheckPendingPurchases({});
    RunFrames(10);
    EXPECT_EQ(Books->Validations, 1) << "the next check does not validate it again";
    EXPECT_TRUE(Books->Completed.empty());
    EXPECT_EQ(Store->Purchases()[0].acknowledgementState, AcknowledgementState::PENDING);
}

TEST_F(RuStorePurchaserTest, CleanupDropsRecordsOfFinishedAndLongLostPurchases) {
    const Ref<RuStorePurchaser> purchaser = Started();
    auto owned = [](std::string order, ProductPurchaseStatus status, AcknowledgementState state) {
        // The last argument is the order id, which cleanup matches against the transaction id of a
        // pending record.
        RuStorePurchaser::RuStorePurchase item = RuStorePurchaser::RuStorePurchase::From("p", "pur", "inv", order);
        item.Status = status;
        item.Acknowledgement = state;
        return item;
    };
    const int32_t now = Books->Now;
    // A goes because the store shows it refunded. B stays despite its age, because the store still
    // holds it as confirmed. C and D are unknown to the store, and the limit is 86400 s: 86401 is
    // past it, while exactly 86400 is kept. E belongs to another store and is not touched, even
    // with a timestamp of 0.
    Books->Pending = {{"A", "refunded", "", now, "RuStore"},
                      {"B", "confirmed", "", now - 100000, "RuStore"},
                      {"C", "lost-old", "", now - 86401, "RuStore"},
                      {"D", "lost-new", "", now - 86400, "RuStore"},
                      {"E", "other-store", "", 0, "Xsolla"}};
    purchaser->CleanupPendingPurchases(
        {owned("refunded", ProductPurchaseStatus::REFUNDED, AcknowledgementState::PENDING),
         owned("confirmed", ProductPurchaseStatus::CONFIRMED, AcknowledgementState::PENDING)});
    std::vector<std::string> left;
    for (const Purchaser::PendingPurchase& pending : Books->Pending) {
        left.push_back(pending.Id);
    }
    EXPECT_EQ(left, (std::vector<std::string>{"B", "D", "E"}));
}

TEST_F(RuStorePurchaserTest, ErrorsAreNamedShortenedAndMapped) {
    const RuStoreError cancelled{RuStoreError::Kind::ProductPurchaseCancelled, "Cancel", "by player", {}};
    const RuStoreError network{RuStoreError::Kind::PaymentNetworkException, "Net", "down", {}};
    const RuStoreError caused{RuStoreError::Kind::PaymentException, "Pay", "failed", RuStoreError::Cause{"Bank", "no"}};
    EXPECT_EQ(RuStorePurchaser::MapError(nullptr), PurchaseErrorCode::Unknown);
    EXPECT_EQ(RuStorePurchaser::MapError(&cancelled), PurchaseErrorCode::UserCancelled);
    EXPECT_EQ(RuStorePurchaser::MapError(&network), PurchaseErrorCode::NetworkError);
    // A general payment error has no code of its own and maps to Unknown, as a null error does;
    // its cause survives in the description alone.
    EXPECT_EQ(RuStorePurchaser::MapError(&caused), PurchaseErrorCode::Unknown);
    EXPECT_EQ(RuStorePurchaser::DescribeError(&caused), "Pay: failed (cause Bank: no)");
    // Long texts are cut to 200 characters, and an empty one becomes a dash so that the place it
    // fills in a message stays visible.
    EXPECT_EQ(RuStorePurchaser::Shorten(std::string(250, 'x')).size(), 200u);
    EXPECT_EQ(RuStorePurchaser::Shorten(""), "-");
    const RuStorePurchaser::RuStorePurchase noInvoice = RuStorePurchaser::RuStorePurchase::From("p", "pur", "", {});
    // An absent order id is written as null, while an empty invoice id stays an empty string, so
    // the two cases remain distinct in the receipt.
    EXPECT_EQ(noInvoice.ReceiptJson, R"({"productId":"p","purchaseId":"pur","invoiceId":"","orderId":null})");
}

}
}
