/*
 * Sells products through the platform's store and turns its deliveries into granted purchases. Buy
 * gives the handler a pending record, asks the store for payment and leaves a completion behind;
 * the store answers later through OnPurchaseFailed or ProcessPurchase. A delivery is matched to
 * its record, checked, validated by the handler, and then either ends the running purchase or is
 * completed as an unhandled one. The store is told to forget it only once the handler reports it
 * completed or granted. The completion and its store product are shared by the whole run, so Buy
 * allows one purchase at a time.
 */
#include "meta/payments/PlatformStorePurchaser.h"

#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/AnalyticsPurchase.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/payments/PurchaseTiers.h"
#include "meta/payments/StorePlatform.h"
#include "platform/network/InternetReachability.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>
#include <cctype>

namespace game {

DESCRIBE(PlatformStorePurchaser, Component) {}

namespace {

/// The component that is live, kept for the whole run: the store and the facade may call it after its scene is gone.
Ref<PlatformStorePurchaser> live;
/// The completion of the one purchase of this back-end that runs.
PlatformStorePurchaser::Completion completePurchaseAction;
/// The store product that the running purchase pays for.
std::string runningStoreId;

// A completion left from the last run would make IsPurchaseRunning true and block Buy in the next
// one.
ON_RESET {
    live = {};
    completePurchaseAction = {};
    runningStoreId.clear();
}

// These names go into logs and analytics events; a reason without a case of its own is reported as
// "Unknown".
std::string ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    default:
        return "Unknown";
    }
}

std::string InitReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    default:
        return "AppNotKnown";
    }
}

}

Handle<PlatformStorePurchaser> PlatformStorePurchaser::Instance() {
    return live ? Handle<PlatformStorePurchaser>(live.Get()) : Handle<PlatformStorePurchaser>();
}

// The stored completion is itself the running flag, so each way a purchase can end has to go
// through RunCompletion, which clears it.
bool PlatformStorePurchaser::IsPurchaseRunning() {
    return static_cast<bool>(completePurchaseAction);
}

// Tells the delivery of the running purchase from an earlier one of another product that comes
// back meanwhile.
bool PlatformStorePurchaser::IsPurchaseRunningFor(const std::string& storeId) {
    return IsPurchaseRunning() && runningStoreId == storeId;
}

bool PlatformStorePurchaser::IsAndroid() {
    return StorePlatforms::Current() == StorePlatform::Android;
}

void PlatformStorePurchaser::WhenCreated() {
    // The first component stays the live one; a later copy, such as one from a scene loaded again,
    // removes its own scene object.
    if (live && live.Get() != this) {
        GetSceneObject().SetActive(false);
        Destroy(GetSceneObject());
        return;
    }
    live = this;
    // A handler that is already set is kept, so another implementation can be put in place before
    // this component is created.
    if (!GamePurchaseHandler) {
        GamePurchaseHandler = New<PurchaseHandler>();
    }
}

// A copy that lost to the live component must not initialise the store a second time.
void PlatformStorePurchaser::WhenStarted() {
    if (live.Get() == this) {
        RoutineHelper::LaunchRoutine(Initialize());
    }
}

Routine PlatformStorePurchaser::Initialize() {
    // The routine holds its own reference, so the component still exists when it resumes after the
    // frame.
    const Ref<PlatformStorePurchaser> self = this;
    // TODO(feature): wait for the platform's services to start, once a platform layer has them.
    co_yield NextFrame;
    const Ref<PlatformStoreService> service = PlatformStoreService::Instance();
    // The store service can already be initialised when this component starts; registering the
    // products again is then skipped.
    if (service->IsInitialized()) {
        self->_isInitializing = false;
        co_return;
    }
    try {
        std::vector<std::string> ids = PurchaseTiers::AllProductIds();
        const std::vector<std::string>& rewards = PurchaseTiers::RewardProductIds();
        // Reward products are registered along with the tiers, since their deliveries come through
        // the same listener.
        ids.insert(ids.end(), rewards.begin(), rewards.end());
        service->Initialize(ids, self);
    } catch (const std::exception& exception) {
        Log::Error(std::string("PlatformStorePurchaser initialisation failed: ") + exception.what());
        Analytics::SendEvent("PurchaseStoreInitializeFailed", Json::MakeObject({{"Exception", exception.what()}}));
        self->_isInitializing = false;
    }
}

// Chooses the payment back-end by the store's currency. With "EUR" this component becomes the
// Purchaser's implementation and the handler is told PlatformStore; with "RUB" or "BYN" the
// implementation is left as it is and the handler is told Ru. An empty currency counts as not
// rouble and is sent as "-".
void PlatformStorePurchaser::OnInitialized() {
    Log::Info("PlatformStorePurchaser OnInitialized: PASS");
    _isInitializing = false;
    const std::string currency = GetIsoCurrencyCode();
    Analytics::SendTechEvent("PurchaseStoreInitialized",
                             Json::MakeObject({{"Currency", currency.empty() ? std::string("-") : currency}}));
    Log::Info("PlatformStorePurchaser isoCurrencyCode " + currency);
    const bool ruble = currency == "RUB" || currency == "BYN";
    if (!ruble) {
        // Set before the handler is told, so that whatever the handler does on initialisation
        // already meets this implementation.
        Purchaser::SetImplementation(this, true);
    }
    if (GamePurchaseHandler) {
        GamePurchaseHandler->OnInitialized(ruble ? InitResult::Ru : InitResult::PlatformStore);
    }
}

// The store's message is optional: the event carries "Reason" only when there is one, while
// "Error" is sent either way.
void PlatformStorePurchaser::OnInitializeFailed(InitializationFailureReason reason,
                                                const std::optional<std::string>& message) {
    const std::string name = InitReasonName(reason);
    Json parameters = Json::MakeObject({{"Error", name}});
    if (message) {
        Log::Warning("PlatformStorePurchaser OnInitializeFailed InitializationFailureReason: " + name + " " + *message);
        parameters.Set("Reason", *message);
    } else {
        Log::Warning("PlatformStorePurchaser OnInitializeFailed InitializationFailureReason:" + name);
    }
    Analytics::SendEvent("PurchaseStoreInitializeFailed", parameters);
    _isInitializing = false;
    if (GamePurchaseHandler) {
        GamePurchaseHandler->OnInitialized(InitResult::Failed);
    }
}

// Every platform other than Android gets the Apple name. It is written into pending records and
// purchases as their store.
std::string PlatformStorePurchaser::Name() const {
    return IsAndroid() ? "GooglePlay" : "AppleAppStore";
}

// The result points into the service's own product list, so use it at once and do not keep it. It
// is null when the tier's product is not in the catalogue.
const StoreCatalogueItem* PlatformStorePurchaser::ProductOfTier(int32_t tier) const {
    const std::string id = PurchaseTiers::GetProductId(tier);
    const std::vector<StoreCatalogueItem>& products = PlatformStoreService::Instance()->Products();
    auto found = std::ranges::find_if(products, [&](const StoreCatalogueItem& item) { return item.Id == id; });
    return found == products.end() ? nullptr : &*found;
}

std::string PlatformStorePurchaser::GetPrice(int32_t tier) {
    const StoreCatalogueItem* product = ProductOfTier(tier);
    if (product && !product->LocalizedPriceString.empty()) {
        return product->LocalizedPriceString;
    }
    // Without a store price the tier number serves as a dollar price: tier 5 shows "$5".
    return Format("${0}", tier);
}

double PlatformStorePurchaser::GetPriceValue(int32_t tier) {
    const StoreCatalogueItem* product = ProductOfTier(tier);
    return product ? product->LocalizedPrice : static_cast<double>(tier);
}

// Prices a sum of tiers. Up to 100 the tier's own store text is used when there is one; otherwise
// the sum is built from the prices of tiers 100, 10 and 1, and without all three it falls back to
// the tier in dollars.
std::string PlatformStorePurchaser::GetPriceSum(int32_t tier) {
    const StoreCatalogueItem* own = ProductOfTier(tier);
    if (tier <= 100 && own && !own->LocalizedPriceString.empty()) {
        return own->LocalizedPriceString;
    }
    const StoreCatalogueItem* hundred = ProductOfTier(100);
    const StoreCatalogueItem* ten = ProductOfTier(10);
    const StoreCatalogueItem* one = ProductOfTier(1);
    if (!hundred || !ten || !one) {
        return Format("${0}", tier);
    }
    // The integer divisions split the tier into its digits: 237 is 2 hundreds, 3 tens and 7 ones.
    // At prices of 99.99, 9.99 and 0.99 that is 199.98 + 29.97 + 6.93 = 236.88.
    const double sum = (tier / 100) * hundred->LocalizedPrice + ((tier % 100) / 10) * ten->LocalizedPrice +
                       (tier % 10) * one->LocalizedPrice;
    // When tier one's text shows no currency symbol there is nothing to copy the style from, and
    // the result is empty.
    return FormatLikeStore(sum, one->LocalizedPriceString).value_or(std::string());
}

// Writes a sum in the style of the store's own text for tier one, taking the symbol, its side and
// the decimal mark from it. For 236.88, "$0.99" gives "$236.88" and "0,99 €" gives "236,88 €".
std::optional<std::string> PlatformStorePurchaser::FormatLikeStore(double sum, const std::string& tierOneText) {
    std::string symbol;
    for (char character : tierOneText) {
        // What is left after digits, spaces, commas and dots is the symbol. It is gathered byte by
        // byte, so a UTF-8 sign of several bytes comes out whole; the cast keeps std::isdigit
        // defined for those bytes.
        const bool skipped = std::isdigit(static_cast<unsigned char>(character)) || character == ' ' ||
                             character == ',' || character == '.';
        if (!skipped) {
            symbol += character;
        }
    }
    if (symbol.empty()) {
        return std::nullopt;
    }
    std::string number = Format("{0:0.00}", sum);
    if (tierOneText.find(',') != std::string::npos) {
        std::ranges::replace(number, '.', ',');
    }
    const size_t start = tierOneText.find_first_not_of(' ');
    // The symbol leads when the text begins with it after any spaces. A leading symbol is joined
    // to the number, a trailing one is set off by a space.
    const bool leading = start != std::string::npos && tierOneText.compare(start, symbol.size(), symbol) == 0;
    return leading ? symbol + number : number + " " + symbol;
}

// The first product speaks for the whole catalogue; before the store has products the code is
// empty.
std::string PlatformStorePurchaser::GetIsoCurrencyCode() {
    const std::vector<StoreCatalogueItem>& products = PlatformStoreService::Instance()->Products();
    return products.empty() ? std::string() : products.front().IsoCurrencyCode;
}

Ref<IPurchaseProduct> PlatformStorePurchaser::GetProduct(const Purchaser::ProductPredicate& predicate) {
    return GamePurchaseHandler ? GamePurchaseHandler->Get(predicate) : nullptr;
}

void PlatformStorePurchaser::CheckPendingPurchases(Callback onCompleted) {
    // The store delivers unfinished purchases by itself.
    if (onCompleted) {
        // Called before this method returns, so the caller must be ready for its callback at once.
        onCompleted();
    }
}

// Translates the store's reasons into the game's error codes, which the completion passes on to
// the listeners of the Purchaser.
PurchaseErrorCode PlatformStorePurchaser::MapReason(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return PurchaseErrorCode::StoreNotInitialized;
    case PurchaseFailureReason::ExistingPurchasePending:
        return PurchaseErrorCode::AlreadyPurchasing;
    case PurchaseFailureReason::ProductUnavailable:
        return PurchaseErrorCode::ProductUnavailable;
    case PurchaseFailureReason::SignatureInvalid:
        return PurchaseErrorCode::InvalidReceipt;
    case PurchaseFailureReason::UserCancelled:
        return PurchaseErrorCode::UserCancelled;
    case PurchaseFailureReason::PaymentDeclined:
        return PurchaseErrorCode::PaymentDeclined;
    case PurchaseFailureReason::DuplicateTransaction:
        return PurchaseErrorCode::DuplicateTransaction;
    default:
        return PurchaseErrorCode::Unknown;
    }
}

// Starts a purchase and returns before it ends; the outcome reaches completePurchase, which gets
// null on failure. A purchase turned away by the checks calls completePurchase directly, without
// the started and completed notices, because nothing has started yet.
void PlatformStorePurchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                 Purchaser::CompletePurchase completePurchase) {
    const std::string id = product ? product->Id() : std::string();
    const Ref<PlatformStoreService> service = PlatformStoreService::Instance();
    // Three conditions share this exit, and the event names StoreNotInitialized for each of them:
    // the store is not ready, there is no internet, or another purchase is running.
    if (!service->IsInitialized() || !InternetReachability::HasInternet() || IsPurchaseRunning()) {
        Log::Warning("BuyProductID FAIL. Not initialized.");
        Analytics::SendEvent("PurchaseCashNotFound",
                             Json::MakeObject({{"Error", "StoreNotInitialized"}, {"Id", id}, {"Tier", tier}}));
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    const std::string storeId = PurchaseTiers::GetProductId(tier);
    const StoreCatalogueItem* item = ProductOfTier(tier);
    if (!item || !item->AvailableToPurchase) {
        Log::Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                     "purchase " +
                     storeId);
        Analytics::SendEvent(
            "PurchaseCashNotFound",
            Json::MakeObject({{"Error", "StoreProductNotFound"}, {"Id", id}, {"ProductId", storeId}, {"Tier", tier}}));
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    Analytics::SendEvent("PurchaseCashStart", Json::MakeObject({{"Id", id}, {"Tier", tier}}));
    Log::Info(Format("Purchasing product asychronously: '{0}'", storeId));
    const Ref<IHandler> handler = GamePurchaseHandler;
    // The action outlives this component, which a scene change may destroy: it holds the handler alone.
    completePurchaseAction = [handler, id, tier, completePurchase](const Ref<Purchaser::Purchase>& purchase,
                                                                   PurchaseErrorCode code) {
        InputBlockerUI::Hide();
        // Null means the purchase failed. The id and tier asked for are written over those rebuilt
        // from the delivery, and before the analytics call, which looks the product up by that id.
        if (purchase) {
            purchase->Tier = tier;
            purchase->Id = id;
            SendPurchaseAnalytics(handler, *purchase);
        }
        Purchaser::NotifyPurchaseCompleted(purchase, code);
        // The callback's answer tells the handler whether the buyer has already dealt with the
        // purchase; without a callback it counts as not handled. The handler is called for a
        // failed purchase too, with null.
        const bool handled = completePurchase ? completePurchase(purchase) : false;
        if (handler) {
            handler->HandleCompletedPurchase(purchase, handled);
        }
    };
    // The completion and the store id are both set before StartPurchase, so an answer that comes
    // inside that call finds them.
    runningStoreId = storeId;
    InputBlockerUI::Show();
    Purchaser::NotifyPurchaseStarted();
    // The record carries the store's product id, by which ProcessDelivery later finds it again.
    const Purchaser::PendingPurchase pending{id, storeId, payload, 0, Name()};
    const Ref<PlatformStorePurchaser> keep = this;
    handler->StartPurchase(pending, [keep, storeId](bool started) {
        // The store is asked for payment only after the handler has accepted the record; otherwise
        // a paid delivery could arrive with no record to match it.
        if (started) {
            PlatformStoreService::Instance()->InitiatePurchase(storeId);
            return;
        }
        Analytics::SendEvent("PurchaseCashStartPurchaseFailed", Json::MakeObject({}));
        // The completion lowers the input blocker: once a purchase.
        keep->RunCompletion(nullptr, PurchaseErrorCode::ServerValidationFailed);
    });
}

// Starts a purchase without leaving a completion or raising the input blocker. Unless a purchase
// of the same product is running, its delivery is therefore completed as an unhandled one.
void PlatformStorePurchaser::UncompletedBuy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier) {
    const std::string storeId = PurchaseTiers::GetProductId(tier);
    const Purchaser::PendingPurchase pending{product ? product->Id() : std::string(), storeId, payload, 0, Name()};
    GamePurchaseHandler->StartPurchase(pending, [storeId](bool started) {
        if (started) {
            PlatformStoreService::Instance()->InitiatePurchase(storeId);
        }
    });
}

// Ends the running purchase at most once: a second call finds no completion and does nothing.
void PlatformStorePurchaser::RunCompletion(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code) {
    // The shared state is emptied before the completion runs, so a callback may start the next
    // purchase without being refused as already running or having its new completion wiped. The
    // explicit reset is needed because a moved-from std::function has an unspecified value.
    const Completion completion = std::move(completePurchaseAction);
    completePurchaseAction = {};
    runningStoreId.clear();
    if (completion) {
        completion(purchase, code);
    }
}

void PlatformStorePurchaser::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                              const std::optional<std::string>& message) {
    // The product id goes into the event only together with a message; the log line names it in
    // both cases.
    Json parameters = Json::MakeObject({{"Error", ReasonName(reason)}});
    if (message) {
        parameters.Set("ProductId", productId);
        parameters.Set("Message", *message);
        Log::Warning(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}, message: {2}",
                            productId, ReasonName(reason), *message));
    } else {
        Log::Warning(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId,
                            ReasonName(reason)));
    }
    Analytics::SendEvent("PurchaseCashFailed", parameters);
    RunCompletion(nullptr, MapReason(reason));
}

void PlatformStorePurchaser::ProcessPurchase(const StoreDelivery& delivery) {
    RoutineHelper::LaunchRoutine(Deliver(delivery));
}

// Takes the delivery by value, because the routine goes on after the caller's reference may have
// ended. Without a handler the delivery is dropped here unconfirmed.
Routine PlatformStorePurchaser::Deliver(StoreDelivery delivery) {
    const Ref<PlatformStorePurchaser> self = this;
    const Ref<IHandler> handler = GamePurchaseHandler;
    if (!handler) {
        co_return;
    }
    co_yield Wait::Until([handler] { return !handler->Inited(); });
    self->ProcessDelivery(delivery);
}

// Puts both sides of the match into one event: "Id" and "Transaction" come from the store, the
// members in lower case from the pending record. Those are empty texts when there is no record.
Json PlatformStorePurchaser::DeliveryParameters(const StoreDelivery& delivery,
                                                const Purchaser::PendingPurchase* pending) {
    return Json::MakeObject({{"Id", delivery.ProductId},
                             {"Transaction", delivery.TransactionId},
                             {"productId", pending ? pending->Id : std::string()},
                             {"payload", pending ? pending->Payload : std::string()},
                             {"transactionId", pending ? pending->TransactionId : std::string()}});
}

// Rebuilds a purchase from the delivery and its pending record, then has the handler validate it.
// Each early return leaves the delivery unconfirmed, so the store still holds it. Rewards branch
// off first because they have no pending record to match.
void PlatformStorePurchaser::ProcessDelivery(const StoreDelivery& delivery) {
    if (PurchaseTiers::IsRewardProduct(delivery.ProductId)) {
        ProcessReward(delivery);
        return;
    }
    // Only the record of this very product counts: a record of another product would grant what was not paid.
    std::optional<Purchaser::PendingPurchase> pending;
    for (const Purchaser::PendingPurchase& entry : GamePurchaseHandler->GetPendingPurchases()) {
        // The record's TransactionId holds the store product id until the store gives a real
        // transaction, hence the comparison with ProductId. The loop does not stop at a match, so
        // the last of several records for one product is used.
        if (entry.TransactionId == delivery.ProductId) {
            pending = entry;
        }
    }
    if (!pending || pending->TransactionId.empty()) {
        Analytics::SendEvent("PurchaseCashNoPendingPurchase",
                             Json::MakeObject({{"Id", delivery.ProductId}, {"Transaction", delivery.TransactionId}}));
        return;
    }
    const Ref<Purchaser::Purchase> purchase = New<Purchaser::Purchase>();
    purchase->Id = pending->Id;
    purchase->Payload = pending->Payload;
    purchase->StoreId = delivery.ProductId;
    purchase->TransactionId = delivery.TransactionId;
    // The tier follows from what the store says was paid, not from the record. A product missing
    // from the catalogue gets a price of 0.
    purchase->Tier = PurchaseTiers::TierFromProductId(delivery.ProductId);
    const StoreCatalogueItem* item = ProductOfTier(purchase->Tier);
    purchase->Price = item ? item->LocalizedPrice : 0;
    purchase->Reciept = delivery.Receipt;
    purchase->Currency = engine::Text::ToUpper(GetIsoCurrencyCode());
    purchase->Store = Name();
    const bool valid = CheckReceipt(delivery.Receipt);
    // Only a receipt that passed the check is unwrapped. The validation below still receives the
    // delivery with its receipt as the store sent it.
    if (valid && IsAndroid()) {
        UnwrapAndroidReceipt(*purchase);
    }
    bool exists = true;
    // A running purchase began from a product in Buy, so the lookup is needed only for a delivery
    // that comes back later, when the game may no longer offer that product.
    if (!IsPurchaseRunningFor(delivery.ProductId)) {
        const std::string id = purchase->Id;
        exists =
            GamePurchaseHandler->Get([&id](const IPurchaseProduct& product) { return product.Id() == id; }) != nullptr;
        if (!exists) {
            Json parameters = DeliveryParameters(delivery, &*pending);
            parameters.Set("exists", false);
            Analytics::SendEvent("PurchaseCashProcessPurchaseNotFound", parameters);
            return;
        }
    }
    const Ref<PlatformStorePurchaser> self = this;
    // The handler gets a pointer to this local, which lasts only as long as this method. The
    // callback captures its own copies, so it may be called later.
    const Purchaser::PendingPurchase record = *pending;
    GamePurchaseHandler->ValidatePurchase(delivery, &record, valid,
                                          [self, delivery, purchase, record, exists](const std::string& error) {
                                              self->OnDeliveryValidated(delivery, purchase, record, exists, error);
                                          });
}

// Finishes a delivery once the handler has validated it; an empty error means it was accepted.
// Whether a purchase is running is asked again here, since that may have changed while the
// validation was under way.
void PlatformStorePurchaser::OnDeliveryValidated(const StoreDelivery& delivery,
                                                 const Ref<Purchaser::Purchase>& purchase,
                                                 const Purchaser::PendingPurchase& pending, bool exists,
                                                 const std::string& error) {
    const Ref<PlatformStoreService> service = PlatformStoreService::Instance();
    // A delivery of another product while a purchase runs is an earlier one coming back: it completes through the
    // books, and the running purchase waits for its own.
    if (IsPurchaseRunningFor(delivery.ProductId)) {
        if (!error.empty()) {
            // The player's purchase ends as failed, but the store is not told to forget the
            // delivery.
            RunCompletion(nullptr, PurchaseErrorCode::ServerValidationFailed);
            return;
        }
        RunCompletion(purchase, PurchaseErrorCode::None);
        // Granted and saved by the books first; the store forgets it only then.
        if (GamePurchaseHandler->IsPurchaseCompleted(purchase->TransactionId)) {
            service->ConfirmPendingPurchase(delivery.TransactionId);
        }
        return;
    }
    Json parameters = DeliveryParameters(delivery, &pending);
    parameters.Set("exists", exists);
    parameters.Set("result", error);
    // Sent before the error is looked at, so refused deliveries are reported too, with the error
    // as "result".
    Analytics::SendEvent("PurchaseCashCompleteUnhandledPurchase", parameters);
    if (!error.empty()) {
        return;
    }
    // Has to be asked before CompleteUnhandledPurchase, which may mark the transaction completed.
    // A purchase that was granted earlier but never confirmed is thus not counted twice in
    // analytics.
    if (!GamePurchaseHandler->IsPurchaseCompleted(purchase->TransactionId)) {
        SendPurchaseAnalytics(GamePurchaseHandler, *purchase);
    }
    GamePurchaseHandler->CompleteUnhandledPurchase(purchase);
    // Confirmed only when the handler lists the transaction as completed; this also clears a
    // repeated delivery that was granted before.
    if (GamePurchaseHandler->IsPurchaseCompleted(purchase->TransactionId)) {
        service->ConfirmPendingPurchase(delivery.TransactionId);
    }
}

// The Android receipt is JSON within JSON: "Payload" is a text that parses to an object whose
// "json" is the purchase data and "signature" its signature. {"Payload": "{\"json\": \"A\",
// \"signature\": \"B\"}"} leaves A as the receipt and B as its signature. Without a text "Payload"
// the purchase is not changed.
void PlatformStorePurchaser::UnwrapAndroidReceipt(Purchaser::Purchase& purchase) {
    try {
        const Json receipt = Json::Parse(purchase.Reciept);
        const Json* payload = receipt.Find("Payload");
        if (!payload || !payload->IsText()) {
            return;
        }
        const Json inner = Json::Parse(payload->AsText());
        const Json* json = inner.Find("json");
        const Json* signature = inner.Find("signature");
        // Both values are worked out before either is assigned, so an exception on the way leaves
        // the purchase as it was. Without an inner "json" the whole receipt is kept.
        std::string unwrapped = json && json->IsText() ? json->AsText() : purchase.Reciept;
        std::string unwrappedSignature = signature && signature->IsText() ? signature->AsText() : std::string();
        purchase.Reciept = std::move(unwrapped);
        purchase.RecieptSignature = std::move(unwrappedSignature);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // An unreadable receipt stays as the store gave it, and stays valid.
    }
}

bool PlatformStorePurchaser::CheckReceipt(const std::string& receipt) {
    // The store's local check stands for the receipt validator of Android and iPhone builds.
    if (!PlatformStoreService::Instance()->ValidateReceipt(receipt)) {
        Log::Warning("Invalid receipt, not unlocking content");
        return false;
    }
    return true;
}

// Grants a reward on the receipt check and the handler's word alone, with no pending record,
// completion or purchase analytics.
void PlatformStorePurchaser::ProcessReward(const StoreDelivery& delivery) {
    if (!CheckReceipt(delivery.Receipt)) {
        Analytics::SendEvent("PlayGamesRewardInvalidReceipt",
                             Json::MakeObject({{"Id", delivery.ProductId}, {"Transaction", delivery.TransactionId}}));
        return;
    }
    const std::string transaction = delivery.TransactionId;
    GamePurchaseHandler->GrantPlayGamesReward(delivery.ProductId, transaction, [transaction](bool granted) {
        // A reward that was not granted stays unconfirmed, so the store does not forget it.
        if (granted) {
            PlatformStoreService::Instance()->ConfirmPendingPurchase(transaction);
        }
    });
}

// Takes the handler as an argument because the completion in Buy holds the handler and not the
// component. Without one the purchase is still reported, only with no product, segment or purchase
// count.
void PlatformStorePurchaser::SendPurchaseAnalytics(const Ref<IHandler>& handler, const Purchaser::Purchase& purchase) {
    if (!handler) {
        AnalyticsPurchase::SendPurchase(purchase, nullptr, {}, std::nullopt);
        return;
    }
    const std::string id = purchase.Id;
    const Ref<IPurchaseProduct> product =
        handler->Get([&id](const IPurchaseProduct& candidate) { return candidate.Id() == id; });
    // The product may be null here when the handler no longer knows the id; the purchase is sent
    // all the same.
    AnalyticsPurchase::SendPurchase(purchase, product.Get(), handler->RFMSegment(), handler->PurchasesCount());
}

}
