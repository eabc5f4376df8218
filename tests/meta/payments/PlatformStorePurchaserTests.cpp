/*
 * Drives PlatformStorePurchaser against a local store service and an in-memory set of books, from
 * start-up to confirmation. The service delivers a purchase, the purchaser looks for a pending
 * record of that product, the books validate the receipt, and the purchase then reaches the
 * buyer's callback or the books before the service may drop it from its unconfirmed list.
 * Validation answers a frame later, so the tests run frames between an action and its checks.
 */
#include "TestPack.h"
#include "core/routines/RoutineHelper.h"
#include "meta/payments/LocalPlatformStore.h"
#include "meta/payments/PlatformStorePurchaser.h"
#include "meta/payments/PurchaseTiers.h"
#include "meta/payments/StorePlatform.h"
#include "platform/network/InternetReachability.h"
#include "support/EngineTest.h"

#include <set>

namespace game {
namespace {

/// Books of our own; the server accepts every receipt a frame later.
class StoreBooks final : public PlatformStorePurchaser::IHandler {
public:
    // Filled by StartPurchase, and directly by tests that need a record from an earlier run.
    // Nothing here removes a record once its purchase completes.
    std::vector<Purchaser::PendingPurchase> Pending;
    // Transaction ids, each held once however often it is reported.
    std::set<std::string> Completed;
    std::vector<PlatformStorePurchaser::InitResult> Results;
    int Validations = 0;
    Ref<Purchaser::Purchase> Last;  ///< The last purchase granted.

    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override {
        return TestPack::Find(predicate);
    }
    bool Inited() const override { return true; }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return Pending; }
    /// The server's side of the receipt: a receipt that failed the check is refused, as the game's handler does.
    void ValidatePurchase(const StoreDelivery&, const Purchaser::PendingPurchase*, bool valid,
                          OnValidated onValidated) override {
        // Counts requests whatever their outcome, so a count of 0 means that a delivery was
        // dropped before the server was asked.
        Validations += 1;
        // An empty error means that the receipt was accepted.
        const std::string error = valid ? "" : "InvalidPurchase";
        // The lambda holds copies, since it runs after this method has returned.
        RoutineHelper::InvokeWithFrameDelay([onValidated, error] { onValidated(error); });
    }
    void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) override {
        // The record is in place before the purchaser is told to go on, so the delivery that
        // follows can find it.
        Pending.push_back(pending);
        RoutineHelper::InvokeWithFrameDelay([completed] { completed(true); });
    }
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override {
        // A refused purchase arrives as null and an unhandled one with false; neither is recorded
        // as completed.
        if (purchase && handled) {
            Completed.insert(purchase->TransactionId);
        }
    }
    void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) override {
        // Last is set nowhere else, so it tells a purchase granted through the books from one that
        // went to a buyer's callback.
        Last = purchase;
        Completed.insert(purchase->TransactionId);
    }
    bool IsPurchaseCompleted(const std::string& transactionId) const override {
        return Completed.contains(transactionId);
    }
    std::string PlayerId() override { return "p1"; }
    std::string RFMSegment() override { return {}; }
    int32_t PurchasesCount() override { return static_cast<int32_t>(Completed.size()); }
    void OnInitialized(PlatformStorePurchaser::InitResult result) override { Results.push_back(result); }
    void GrantPlayGamesReward(const std::string&, const std::string&, std::function<void(bool)> onGranted) override {
        onGranted(false);
    }
};

class PlatformStoreTest : public EngineTest {
protected:
    PlatformStoreTest() {
        InternetReachability::SetForceOffline(false);
        // Service already exists here although it is declared further down, because members are
        // initialised before the constructor body runs.
        PlatformStoreService::Instance() = Service;
        Spawn(R"({ "GameManagers": {} })");
    }

    // Starts a purchaser in the order the tests rely on: the currency is set before the component
    // is spawned, because it decides whether the store takes over the facade, and the books are
    // attached before the frames in which start-up finishes and reports its result.
    Handle<PlatformStorePurchaser> Started(const std::string& currency) {
        Service->SetCurrency(currency);
        const Handle<PlatformStorePurchaser> store =
            SpawnWith<PlatformStorePurchaser>(R"({ "PlatformStorePurchaser": {} })");
        store->GamePurchaseHandler = Books;
        RunFrames(5);
        return store;
    }

    Ref<LocalPlatformStore> Service = New<LocalPlatformStore>(std::string());
    Ref<StoreBooks> Books = New<StoreBooks>();
};

TEST_F(PlatformStoreTest, OnlyAStoreOutsideTheRubleZoneTakesOverTheFacade) {
    const Handle<PlatformStorePurchaser> store = Started("RUB");
    EXPECT_FALSE(store->IsInitializing());
    // The cast yields the address of the interface part, which is what the facade holds.
    EXPECT_NE(Purchaser::Implementation().Get(), static_cast<Purchaser::IImplementation*>(store.Get()));
    EXPECT_EQ(Books->Results, std::vector<PlatformStorePurchaser::InitResult>{PlatformStorePurchaser::InitResult::Ru});
}

TEST_F(PlatformStoreTest, AEuroStoreSellsGrantsAndConfirmsOnlyAfterTheGrant) {
    const Handle<PlatformStorePurchaser> store = Started("EUR");
    ASSERT_EQ(Purchaser::Implementation().Get(), static_cast<Purchaser::IImplementation*>(store.Get()));
    EXPECT_EQ(Purchaser::GetPrice(5), "4,99 €");
    bool granted = false;
    Purchaser::Buy(New<TestPack>(), "payload", 5, [&granted](const Ref<Purchaser::Purchase>& purchase) {
        granted = purchase != nullptr;
        return true;
    });
    // No frame has run since the first purchase began, so this one meets it still in progress and
    // must be refused at once, before Buy returns.
    bool refused = false;
    store->Buy(New<TestPack>(), "", 5, [&refused](const Ref<Purchaser::Purchase>& purchase) {
        refused = purchase == nullptr;
        return false;
    });
    EXPECT_TRUE(refused) << "one purchase at a time";
    RunFrames(10);
    EXPECT_TRUE(granted);
    EXPECT_EQ(Books->Completed.size(), 1u);
    EXPECT_TRUE(Service->Unconfirmed().empty());
}

TEST_F(PlatformStoreTest, ADeliveryAfterTheStoreComponentIsGoneStaysWithTheStore) {
    // A matching record is in place, so a missing one cannot be the reason why nothing gets
    // validated below.
    Books->Pending = {{"GemsPack", PurchaseTiers::GetProductId(5), "", 0, "GooglePlay"}};
    const Handle<PlatformStorePurchaser> store = Started("RUB");
    Destroy(store->GetSceneObject());
    // Lets the destruction take effect before the store delivers.
    RunFrames(2);
    Service->InitiatePurchase(PurchaseTiers::GetProductId(5));
    RunFrames(5);
    EXPECT_EQ(Books->Validations, 0);
    EXPECT_EQ(Service->Unconfirmed().size(), 1u) << "delivered again at the next start";
}

TEST_F(PlatformStoreTest, ADeliveryWithoutItsOwnPendingRecordGrantsNothingAndStaysWithTheStore) {
    const Handle<PlatformStorePurchaser> store = Started("EUR");
    // A record of a cheap product must not pay for an expensive one.
    Books->Pending = {{"Cheap", PurchaseTiers::GetProductId(1), "", 0, "AppleAppStore"}};
    // Handed over directly, past the service. The only record is for tier 1 and the delivery for
    // tier 50, so it must be dropped before validation.
    store->ProcessPurchase({PurchaseTiers::GetProductId(50), "T-1", "receipt"});
    RunFrames(5);
    EXPECT_EQ(Books->Validations, 0);
    EXPECT_TRUE(Books->Completed.empty());
}

// Two deliveries overlap, and each has to be matched by its product id. The tier 5 purchase goes
// to the callback of the running Buy, while T-old, which has no callback waiting in this run, goes
// to the books and shows up in Last.
TEST_F(PlatformStoreTest, AnEarlierPurchaseDeliveredWhileAnotherRunsCompletesThroughTheBooks) {
    const Handle<PlatformStorePurchaser> store = Started("EUR");
    const std::string cheap = PurchaseTiers::GetProductId(1);
    const std::string dear = PurchaseTiers::GetProductId(5);
    Books->Pending = {{"GemsPack", cheap, "", 0, "GooglePlay"}};
    Ref<Purchaser::Purchase> bought;
    store->Buy(New<TestPack>(), "", 5, [&bought](const Ref<Purchaser::Purchase>& purchase) {
        bought = purchase;
        return true;
    });
    // A purchase of the cheap product, paid in an earlier run, comes back before the store answers this one.
    store->ProcessPurchase({cheap, "T-old", R"({"Store":"LocalPlatformStore"})"});
    RunFrames(10);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->StoreId, dear) << "the running purchase is paid by its own product";
    ASSERT_TRUE(Books->Last);
    EXPECT_EQ(Books->Last->TransactionId, "T-old");
    EXPECT_EQ(Books->Last->StoreId, cheap);
    EXPECT_TRUE(Service->Unconfirmed().empty());
}

TEST_F(PlatformStoreTest, AnUnconfirmedPurchaseIsDeliveredAgainAndGrantedOnceThroughTheBooks) {
    Books->Pending = {{"GemsPack", PurchaseTiers::GetProductId(5), "", 0, "AppleAppStore"}};
    {
        const Handle<PlatformStorePurchaser> store = Started("EUR");
        // The queued failure is used up by the next purchase, whose callback then receives null.
        Service->AddFailure("UserCancelled");
        bool failed = false;
        store->Buy(New<TestPack>(), "", 5, [&failed](const Ref<Purchaser::Purchase>& purchase) {
            failed = purchase == nullptr;
            return false;
        });
        RunFrames(5);
        EXPECT_TRUE(failed);
    }
    // Paid while the game was not looking: the store keeps it until confirmed.
    Service->AddUnconfirmed({PurchaseTiers::GetProductId(5), "T-2", R"({"Store":"LocalPlatformStore"})"});
    // The component outlives the handle of the block above and is still found through Instance.
    // Initialising the service again with it as the listener makes the store hand over what is
    // unconfirmed.
    Service->Initialize(PurchaseTiers::AllProductIds(), PlatformStorePurchaser::Instance().Get());
    RunFrames(5);
    EXPECT_EQ(Books->Completed, std::set<std::string>{"T-2"});
    EXPECT_TRUE(Service->Unconfirmed().empty());
}

TEST_F(PlatformStoreTest, AReceiptThatFailsTheCheckIsRejectedAndNeverConfirmed) {
    const Handle<PlatformStorePurchaser> store = Started("EUR");
    Service->AddFailure("InvalidReceipt");
    // Starts as true, so the check below passes only if the callback has run and was given null.
    bool granted = true;
    store->Buy(New<TestPack>(), "", 5, [&granted](const Ref<Purchaser::Purchase>& purchase) {
        granted = purchase != nullptr;
        return true;
    });
    RunFrames(10);
    EXPECT_FALSE(granted);
    // The purchase stays with the store even though the callback returned true, so the failed
    // check decides here and not the callback's answer.
    EXPECT_EQ(Service->Unconfirmed().size(), 1u);
}

TEST_F(PlatformStoreTest, OnAndroidTheSignedDataInsideTheReceiptBecomesTheReceipt) {
    // This setting is global to the process. It is made before the store starts, which then takes
    // the name GooglePlay, and is cleared at the end of the test.
    StorePlatforms::SetStandIn(StorePlatform::Android);
    // The two deliveries below are for different products, and each needs a record of its own.
    Books->Pending = {{"GemsPack", PurchaseTiers::GetProductId(5), "", 0, "GooglePlay"},
                      {"GemsPack", PurchaseTiers::GetProductId(2), "", 0, "GooglePlay"}};
    const Handle<PlatformStorePurchaser> store = Started("EUR");
    EXPECT_EQ(store->Name(), "GooglePlay");
    // JSON is nested three deep: Payload is a string holding an object, and its json member is
    // again a string, the signed data itself. That innermost text must end up as the receipt, with
    // the signature next to it in a separate field.
    const std::string wrapped =
        R"({"Store":"LocalPlatformStore","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\"}\",\"signature\":\"c2ln\"}"})";
    store->ProcessPurchase({PurchaseTiers::GetProductId(5), "T-3", wrapped});
    RunFrames(5);
    const Ref<Purchaser::Purchase> unwrapped = Books->Last;
    // The fallback to an empty text makes a missing grant fail the comparison instead of
    // dereferencing null.
    EXPECT_EQ(unwrapped ? unwrapped->Reciept : "", R"({"orderId":"GPA.1"})");
    EXPECT_EQ(unwrapped ? unwrapped->RecieptSignature : "", "c2ln");

    // When the payload cannot be unwrapped, the purchase is still granted and the receipt is
    // passed on whole.
    const std::string unreadable = R"({"Store":"LocalPlatformStore","Payload":"not json"})";
    store->ProcessPurchase({PurchaseTiers::GetProductId(2), "T-4", unreadable});
    RunFrames(5);
    EXPECT_EQ(Books->Completed, (std::set<std::string>{"T-3", "T-4"}));
    // Makes sure that a second grant took place, so the receipt read next is not the first one's.
    EXPECT_NE(Books->Last, unwrapped);
    EXPECT_EQ(Books->Last ? Books->Last->Reciept : "", unreadable);
    StorePlatforms::SetStandIn(std::nullopt);
}

TEST_F(PlatformStoreTest, TheStoreInAFolderKeepsItsCurrencyAndUnconfirmedPurchasesForTheNextStart) {
    const std::string folder = TemporaryFolder() + "/store";
    {
        const Ref<LocalPlatformStore> first = New<LocalPlatformStore>(folder);
        first->SetCurrency("EUR");
        first->AddUnconfirmed({PurchaseTiers::GetProductId(5), "T-9", "receipt"});
    }
    // The first store is gone by now, so what this one knows can come only from the folder. It is
    // never given a currency, and yet its product must be priced in EUR.
    const Ref<LocalPlatformStore> next = New<LocalPlatformStore>(folder);
    ASSERT_EQ(next->Unconfirmed().size(), 1u);
    EXPECT_EQ(next->Unconfirmed().front().TransactionId, "T-9");
    EXPECT_EQ(next->Unconfirmed().front().Receipt, "receipt");
    next->Initialize({PurchaseTiers::GetProductId(5)}, nullptr);
    ASSERT_EQ(next->Products().size(), 1u);
    EXPECT_EQ(next->Products().front().IsoCurrencyCode, "EUR");
}

// The sample price supplies the form: "1,00 €" gives a decimal comma and a sign at the end,
// "$1.00" a point and a sign in front. A sample without a currency sign gives no result.
TEST_F(PlatformStoreTest, SumsAreWrittenLikeTheStoresOwnPrices) {
    EXPECT_EQ(PlatformStorePurchaser::FormatLikeStore(150, "1,00 €"), "150,00 €");
    EXPECT_EQ(PlatformStorePurchaser::FormatLikeStore(150, "$1.00"), "$150.00");
    EXPECT_EQ(PlatformStorePurchaser::FormatLikeStore(150, "1.00"), std::nullopt);
    EXPECT_EQ(PlatformStorePurchaser::MapReason(PurchaseFailureReason::ExistingPurchasePending),
              PurchaseErrorCode::AlreadyPurchasing);
    // A value outside the named reasons must still map to something, here Unknown.
    EXPECT_EQ(PlatformStorePurchaser::MapReason(static_cast<PurchaseFailureReason>(42)), PurchaseErrorCode::Unknown);
}

}
}
