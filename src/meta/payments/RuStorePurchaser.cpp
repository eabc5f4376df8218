/*
 * Sells products through the store's pay SDK and recovers payments that the game has not granted
 * yet. Initialisation asks the SDK for availability and then for the catalogue; failures go
 * through FailInit, which may schedule another attempt. Buy books a pending record under a new
 * order id before the payment starts; the answer is validated by the handler, granted through the
 * stored completion and acknowledged to the store last. The recovery check compares the purchases
 * the store keeps with the pending records, grants confirmed ones that still await
 * acknowledgement, then clears out pending records that no longer matter.
 */
#include "meta/payments/RuStorePurchaser.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/AnalyticsPurchase.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/OrderIds.h"
#include "meta/payments/PurchaseTiers.h"
#include "platform/network/InternetReachability.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

namespace {

// While set, this answers IsSupported in place of the local store's script; empty hands the
// question back to LocalRuStore.
std::optional<bool> supportedOverride;

// The override outlives any one purchaser, so a reset must clear it or the next run would inherit
// it.
ON_RESET {
    supportedOverride.reset();
}

std::string Flag(bool value) {
    return value ? "True" : "False";
}

// Keeps log and analytics fields from being blank: an empty text goes out as a dash.
std::string OrDash(const std::string& text) {
    return text.empty() ? std::string("-") : text;
}

/// At most two decimals, none when whole.
std::string TwoDecimals(double value) {
    // Rounding comes first so that 149.999 becomes 150 and prints as "150", while 12.5 prints as
    // "12.5".
    const double rounded = std::round(value * 100) / 100;
    std::string text = Format("{0:0.00}", rounded);
    // The loop stops at the decimal separator, so "100.00" shrinks to "100." and keeps the zeros
    // of its whole part; the separator itself goes in the next step.
    while (text.ends_with('0')) {
        text.pop_back();
    }
    if (text.ends_with('.') || text.ends_with(',')) {
        text.pop_back();
    }
    return text;
}

// These names go into the failure event and the log. Codes without a case of their own are
// reported as "Unknown".
std::string ErrorCodeName(PurchaseErrorCode code) {
    switch (code) {
    case PurchaseErrorCode::UserCancelled:
        return "UserCancelled";
    case PurchaseErrorCode::NetworkError:
        return "NetworkError";
    case PurchaseErrorCode::ServerValidationFailed:
        return "ServerValidationFailed";
    case PurchaseErrorCode::None:
        return "None";
    default:
        return "Unknown";
    }
}

// Wraps a C++ exception so that it can take the same reporting path as an SDK error. Its kind is
// Error, so AddErrorInfo and DescribeError look for no cause in it.
RuStoreError ExceptionError(const std::string& name, const std::exception& exception) {
    return {RuStoreError::Kind::Error, name, exception.what(), {}};
}

}

// Shared by the live payment and the recovery check, so both build the same receipt. Status and
// Acknowledgement keep their defaults here; ReadOwned fills them in for purchases that the store
// lists.
RuStorePurchaser::RuStorePurchase RuStorePurchaser::RuStorePurchase::From(std::string productId, std::string purchaseId,
                                                                          std::string invoiceId,
                                                                          std::optional<std::string> orderId) {
    RuStorePurchase purchase;
    purchase.ProductId = std::move(productId);
    purchase.PurchaseId = std::move(purchaseId);
    purchase.InvoiceId = std::move(invoiceId);
    purchase.OrderId = std::move(orderId);
    // The receipt reads the fields of purchase, as the parameters have already been moved from. A
    // missing order id is written as JSON null rather than as an empty string.
    purchase.ReceiptJson = Json::MakeObject({{"productId", purchase.ProductId},
                                             {"purchaseId", purchase.PurchaseId},
                                             {"invoiceId", purchase.InvoiceId},
                                             {"orderId", purchase.OrderId ? Json(*purchase.OrderId) : Json()}})
                               .Dump();
    return purchase;
}

// Confirmed by the store but not yet acknowledged by the game: the one state that RecoverPurchase
// is run for. PAID does not count, nor does a confirmed purchase whose acknowledgement is UNKNOWN.
bool RuStorePurchaser::RuStorePurchase::IsUnprocessed() const {
    return Status == ProductPurchaseStatus::CONFIRMED && Acknowledgement == AcknowledgementState::PENDING;
}

// Tells CleanupPendingPurchases that the store expects nothing more for this order, so its pending
// record can go. States that may still change, such as PROCESSING, PAID or REFUNDING, are not
// finished, and neither is a confirmed purchase until it is acknowledged.
bool RuStorePurchaser::RuStorePurchase::IsFinished() const {
    switch (Status) {
    case ProductPurchaseStatus::CANCELLED:
    case ProductPurchaseStatus::REJECTED:
    case ProductPurchaseStatus::REFUNDED:
    case ProductPurchaseStatus::EXPIRED:
    case ProductPurchaseStatus::REVERSED:
        return true;
    case ProductPurchaseStatus::CONFIRMED:
        return Acknowledgement == AcknowledgementState::ACKNOWLEDGED;
    default:
        return false;
    }
}

RuStorePurchaser::RuStorePurchaser(Ref<IHandler> handler) : GamePurchaseHandler(std::move(handler)) {
    if (IsSupported()) {
        InitRuStore();
        return;
    }
    _lastError = "PlatformNotSupported";
    // No attempt will run that could clear this flag, so it is cleared here; while it is set, Buy
    // answers StoreNotInitialized.
    _isInitializing = false;
}

bool RuStorePurchaser::IsSupported() {
    // TODO(feature): the device's own answer once the game is built for Android; a desktop run has the store only
    // when its local store's script says so.
    return supportedOverride.value_or(LocalRuStore::EmulatesDevice());
}

void RuStorePurchaser::SetSupported(std::optional<bool> supported) {
    supportedOverride = supported;
}

Ref<IPurchaseProduct> RuStorePurchaser::GetProduct(const Purchaser::ProductPredicate& predicate) {
    return GamePurchaseHandler->Get(predicate);
}

// ---- Initialisation ----

void RuStorePurchaser::InitRuStore() {
    // Starts one attempt. AttemptInFlight marks it as running, and _isInitializing is left alone,
    // so a retry after a failure runs with that flag already cleared. The new token separates this
    // attempt from the watch of an earlier one, which ends as soon as it sees a different number.
    RetryScheduled = false;
    AttemptInFlight = true;
    InitAttempts += 1;
    InitToken += 1;
    Log::Info(Format("{0} init started (attempt {1}/{2}), timeout {3}s", LogPrefix, InitAttempts, MaxInitAttempts,
                     static_cast<int>(InitTimeout)));
    // The watch starts before the SDK is called, so an SDK that never answers still ends in a
    // timeout failure.
    RoutineHelper::LaunchRoutine(WatchInit(InitToken));
    // Whether the store's app is installed is used here for logs and analytics alone, so a failure
    // to find out does not stop the attempt.
    try {
        RuStoreAppInstalled = RuStoreCoreClient::IsRuStoreInstalled();
        Log::Info(Format("{0} rustore app installed={1}", LogPrefix, Flag(RuStoreAppInstalled)));
    } catch (const std::exception& exception) {
        Log::Warning(std::string(LogPrefix) + " IsRuStoreInstalled failed: " + exception.what());
    }
    // The callbacks come after this method has returned, so they hold a reference that keeps the
    // purchaser alive until then.
    const Ref<RuStorePurchaser> self = this;
    try {
        RuStorePayClient::Instance()->GetPurchaseAvailability(
            [self](const RuStoreError& error) { self->FailInit("Availability", &error, ""); },
            [self](const PurchaseAvailabilityResult& result) {
                const std::string cause = result.cause ? result.cause->name : std::string("-");
                Log::Info(
                    Format("{0} availability: isAvailable={1}, cause={2}", LogPrefix, Flag(result.isAvailable), cause));
                self->_purchaseAvailable = result.isAvailable;
                if (result.isAvailable) {
                    self->RequestProductDetails();
                    return;
                }
                // An unavailable store may give no cause; FailInit then gets a null error and
                // reports the name "NotAvailable".
                self->FailInit("Availability", result.cause ? &*result.cause : nullptr, "NotAvailable");
            });
    } catch (const std::exception& exception) {
        Log::Warning(std::string(LogPrefix) + " GetPurchaseAvailability threw: " + exception.what());
        // A call that throws gives no callback, so the attempt is failed here under the stage
        // "Bridge".
        const RuStoreError error = ExceptionError("BridgeInitException", exception);
        FailInit("Bridge", &error, "");
    }
}

void RuStorePurchaser::RequestProductDetails() {
    // Second step of an attempt, run once the store has said that purchases are available. The ids
    // of all tiers go out in one request, and its answer decides whether the store opens.
    const Ref<RuStorePurchaser> self = this;
    RuStorePayClient::Instance()->GetProducts(
        PurchaseTiers::AllProductIds(),
        [self](const RuStoreError& error) { self->FailInit("GetProducts", &error, ""); },
        [self](const std::vector<RuStoreCatalogueProduct>& products) { self->OnProducts(products); });
}

void RuStorePurchaser::OnProducts(const std::vector<RuStoreCatalogueProduct>& products) {
    try {
        // The catalogue is replaced, not merged, so pointers taken earlier from ProductOfTier are
        // no longer valid after this.
        _products.clear();
        for (const RuStoreCatalogueProduct& product : products) {
            // The store counts in hundredths: 14900 becomes 149.0. A product without a price is
            // kept with 0.
            const double price = product.price ? static_cast<double>(*product.price) / 100 : 0;
            _products[product.productId] = RuStoreProduct{product.productId, price, product.amountLabel};
            // An empty currency does not overwrite one already known; if products differ, the last
            // one that names a currency wins.
            if (!product.currency.empty()) {
                CurrencyCode = product.currency;
            }
        }
        _isAvailable = !_products.empty();
        Log::Info(Format("{0} products={1}, currency={2}, available={3}", LogPrefix, static_cast<int>(_products.size()),
                         OrDash(CurrencyCode), Flag(_isAvailable)));
        // An answer without products counts as a failed attempt and so may lead to a retry.
        if (_products.empty()) {
            FailInit("GetProducts", nullptr, "NoProducts");
            return;
        }
        // An on-demand retry starts its count again at 1, so InitAttempts alone would not show
        // that an earlier attempt had failed; OnDemandRetries covers that case.
        const bool wasRetry = InitAttempts >= 2 || OnDemandRetries > 0;
        _lastError.clear();
        // Clearing this flag also cancels a delayed retry that is already queued, as its callback
        // checks the flag before it starts an attempt.
        RetryScheduled = false;
        AttemptInFlight = false;
        _isInitializing = false;
        Analytics::SendEvent("PurchaseStoreInitialized",
                             Json::MakeObject({{"Store", StoreName},
                                               {"Currency", OrDash(CurrencyCode)},
                                               {"Products", static_cast<int64_t>(_products.size())},
                                               {"Attempt", InitAttempts},
                                               {"OnDemand", OnDemandRetries},
                                               {"RuStoreApp", RuStoreAppInstalled}}));
        if (wasRetry) {
            // The check at start-up found the store not ready.
            CheckPendingPurchases({});
        }
    } catch (const std::exception& exception) {
        Log::Warning(std::string(LogPrefix) + " reading the products failed: " + exception.what());
        // With the products loaded, an exception from a later step, such as the event or the
        // pending check, must not count as a failed start. The attempt is closed and the store
        // stays open.
        if (_isAvailable) {
            AttemptInFlight = false;
            _isInitializing = false;
            return;
        }
        const RuStoreError error = ExceptionError("Exception", exception);
        FailInit("GetProducts", &error, "");
    }
}

// Failed attempts end here, whatever their stage. The name reported is the error's own, else
// fallbackName, else the stage: an unavailable store without a cause gives
// "Availability/NotAvailable". A description, if there is one, follows after a colon. The
// resulting text stays in _lastError, and Buy reports it as InitError.
void RuStorePurchaser::FailInit(const std::string& stage, const RuStoreError* error, const std::string& fallbackName) {
    const std::string name = error && !error->name.empty() ? error->name : !fallbackName.empty() ? fallbackName : stage;
    const std::string detail = error && !error->description.empty() ? ": " + error->description : std::string();
    _lastError = stage + "/" + name + detail;
    Log::Warning(
        Format("{0} init failed (attempt {1}/{2}) — {3}", LogPrefix, InitAttempts, MaxInitAttempts, _lastError));
    Json parameters = Json::MakeObject({{"Store", StoreName},
                                        {"Error", name},
                                        {"Stage", stage},
                                        {"Attempt", InitAttempts},
                                        {"OnDemand", OnDemandRetries},
                                        {"Online", InternetReachability::HasInternet()},
                                        {"RuStoreApp", RuStoreAppInstalled}});
    AddErrorInfo(parameters, error);
    Analytics::SendEvent("PurchaseStoreInitializeFailed", parameters);
    // Both flags are cleared before the retry is scheduled, so callers see a store that has
    // failed, not one still starting, during the delay.
    AttemptInFlight = false;
    _isInitializing = false;
    ScheduleInitRetry();
}

void RuStorePurchaser::ScheduleInitRetry() {
    // At most one retry waits at a time, and a series ends with attempt MaxInitAttempts: were the
    // limit 3, failures 1 and 2 would schedule another attempt and failure 3 would not.
    if (RetryScheduled || InitAttempts > MaxInitAttempts - 1) {
        return;
    }
    RetryScheduled = true;
    const Ref<RuStorePurchaser> self = this;
    // The delay runs in real time, so it does not depend on the game's time scale.
    RoutineHelper::InvokeWithDelayRealtime(
        [self] {
            if (self->RetryScheduled) {
                self->InitRuStore();
            }
        },
        InitRetryDelay);
}

// Gives a store that failed to open another chance when the player needs it; Buy and
// CheckPendingPurchases call it. It does nothing while an attempt runs or waits, without internet,
// once products are available, or when MaxOnDemandRetries is used up.
void RuStorePurchaser::RetryInitOnDemand() {
    const bool allowed = IsSupported() && !AttemptInFlight && !RetryScheduled && InternetReachability::HasInternet() &&
                         !_isAvailable && OnDemandRetries <= MaxOnDemandRetries - 1;
    if (!allowed) {
        return;
    }
    // The count starts from zero so that this attempt gets a full series of automatic retries
    // again. OnDemandRetries keeps growing, which bounds the number of such series.
    InitAttempts = 0;
    OnDemandRetries += 1;
    InitRuStore();
}

// Fails an attempt that got no answer within InitTimeout. The token is the attempt's number, so
// the watch of attempt 1 cannot time out attempt 2.
Routine RuStorePurchaser::WatchInit(int32_t token) {
    const Ref<RuStorePurchaser> self = this;
    co_yield WaitForeground(InitTimeout, [self, token] { return self->AttemptInFlight && self->InitToken == token; });
    // WaitForeground does not tell why it ended, so the condition is checked again: if it still
    // holds, the time has run out.
    if (self->AttemptInFlight && self->InitToken == token) {
        const RuStoreError timeout{RuStoreError::Kind::Error,
                                   "Timeout",
                                   Format("SDK не ответил за {0} c на переднем плане", static_cast<int>(InitTimeout)),
                                   {}};
        self->FailInit("Timeout", &timeout, "");
    }
}

// Waits until the time is used up or keepWaiting turns false. Frames during which the app is
// paused cost nothing, so time spent in another app, for instance on a payment page, does not
// count.
Routine RuStorePurchaser::WaitForeground(float seconds, std::function<bool()> keepWaiting) {
    float left = seconds;
    while (left > 0 && keepWaiting()) {
        co_yield NextFrame;
        if (!engine::Loop::IsAppPaused()) {
            // The first frame after a long break can report a very large delta; capped at
            // WatchStepLimit, it cannot use up the whole wait at once.
            left -= std::min(Time::UnscaledDelta(), WatchStepLimit);
        }
    }
}

// Runs onCompleted when initialisation ends or the deadline passes, whichever is first, so the
// callback must check the state itself. Unlike WaitForeground, the deadline is a point on the
// clock and does not leave out paused frames.
Routine RuStorePurchaser::WaitInitialized(Callback onCompleted) {
    const Ref<RuStorePurchaser> self = this;
    const double deadline = Time::UnscaledNow() + InitTimeout;
    while (self->_isInitializing && Time::UnscaledNow() < deadline) {
        co_yield NextFrame;
    }
    if (onCompleted) {
        onCompleted();
    }
}

// ---- Prices ----

const RuStorePurchaser::RuStoreProduct* RuStorePurchaser::ProductOfTier(int32_t tier) const {
    // Null for a tier whose product the store did not return. The pointer leads into _products and
    // must not be kept beyond the next load of the catalogue.
    auto found = _products.find(PurchaseTiers::GetProductId(tier));
    return found == _products.end() ? nullptr : &found->second;
}

// Without store support the price is a made-up label: tier -48 gives "$0.30", tier -49 gives
// "$0.50" and tier 5 gives "$5". With support it is the store's own label, and the tier number
// stands in until the product is loaded or when it has no label.
std::string RuStorePurchaser::GetPrice(int32_t tier) {
    if (!IsSupported()) {
        if (tier < 0) {
            return tier >= -48 ? "$0.30" : "$0.50";
        }
        return Format("${0}", tier);
    }
    const RuStoreProduct* product = ProductOfTier(tier);
    if (product && product->PriceString) {
        return *product->PriceString;
    }
    return Format("${0}", tier);
}

double RuStorePurchaser::GetPriceValue(int32_t tier) {
    if (!IsSupported()) {
        // Without store support, tier -30 gives 0.3 and tier 5 gives 499.
        return tier < 0 ? -tier * 0.01 : tier * 100.0 - 1;
    }
    const RuStoreProduct* product = ProductOfTier(tier);
    return product ? product->Price : static_cast<double>(tier);
}

// Tiers up to 100 take the price of their own product; larger ones are added up from the products
// of tiers 100, 10 and 1.
std::string RuStorePurchaser::GetPriceSum(int32_t tier) {
    if (!IsSupported() || tier <= 100) {
        return GetPrice(tier);
    }
    const RuStoreProduct* hundred = ProductOfTier(100);
    const RuStoreProduct* ten = ProductOfTier(10);
    const RuStoreProduct* one = ProductOfTier(1);
    // All three prices are needed, even where a digit is zero: tier 200 without a loaded product
    // for tier 10 falls back to "$200".
    if (!hundred || !ten || !one) {
        return Format("${0}", tier);
    }
    // Integer division splits the tier into its parts. Tier 234 is 2 hundreds, 3 tens and 4 ones;
    // at prices of 9900, 990 and 99 that is 19800 + 2970 + 396 = 23166.
    const double sum = (tier / 100) * hundred->Price + ((tier % 100) / 10) * ten->Price + (tier % 10) * one->Price;
    return TwoDecimals(sum) + " " + CurrencyCode;
}

// ---- Texts ----

std::string RuStorePurchaser::StateDescription() const {
    return Format("supported={0}, initializing={1}, inFlight={2}, ", Flag(IsSupported()), Flag(_isInitializing),
                  Flag(AttemptInFlight)) +
           Format("purchaseAvailable={0}, ", Flag(_purchaseAvailable)) +
           Format("available={0}, products={1}, attempt={2}/{3}, ", Flag(_isAvailable),
                  static_cast<int>(_products.size()), InitAttempts, MaxInitAttempts) +
           Format("rustoreApp={0}, error={1}", Flag(RuStoreAppInstalled), OrDash(_lastError));
}

std::string RuStorePurchaser::Shorten(const std::string& text) {
    if (text.empty()) {
        return "-";
    }
    // The limit counts bytes, not letters, so a Cyrillic text in UTF-8 reaches it after about 100
    // letters.
    return text.size() > 200 ? text.substr(0, 200) : text;
}

// Adds the error's details to an event that is already filled. A null error adds nothing, and a
// cause is read for payment exceptions alone.
void RuStorePurchaser::AddErrorInfo(Json& parameters, const RuStoreError* error) {
    if (!error) {
        return;
    }
    parameters.Set("Description", Shorten(error->description));
    if (error->IsPaymentException() && error->cause) {
        parameters.Set("Cause", OrDash(error->cause->name));
        parameters.Set("CauseDescription", Shorten(error->cause->description));
    }
}

// The full text for the log, not cut as in the analytics fields.
std::string RuStorePurchaser::DescribeError(const RuStoreError* error) {
    if (!error) {
        return "-";
    }
    std::string text = error->name + ": " + error->description;
    if (error->IsPaymentException() && error->cause) {
        text += " (cause " + error->cause->name + ": " + error->cause->description + ")";
    }
    return text;
}

// Reduces an SDK error to the codes the game knows. The cancel matters most: OnPaymentResult
// starts no recheck for it, while the other codes leave open whether the player has paid.
PurchaseErrorCode RuStorePurchaser::MapError(const RuStoreError* error) {
    if (!error) {
        return PurchaseErrorCode::Unknown;
    }
    if (error->kind == RuStoreError::Kind::ProductPurchaseCancelled) {
        return PurchaseErrorCode::UserCancelled;
    }
    if (error->kind == RuStoreError::Kind::PaymentNetworkException) {
        return PurchaseErrorCode::NetworkError;
    }
    return PurchaseErrorCode::Unknown;
}

// ---- Buying ----

void RuStorePurchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                           Purchaser::CompletePurchase completePurchase) {
    const std::string productId = PurchaseTiers::GetProductId(tier);
    const std::string id = product ? product->Id() : std::string();
    const bool online = InternetReachability::HasInternet();
    // Every condition must hold before anything is booked, so a refused purchase leaves no pending
    // record and shows no input blocker.
    const bool ready =
        !_isInitializing && _isAvailable && online && !IsPurchaseInProgress() && _products.contains(productId);
    if (!ready) {
        // The first matching reason is reported, so the order matters: an offline device gives
        // "NoInternet" even if its products were never loaded. "StoreInitializeFailed" means that
        // purchases are available but the catalogue is empty; "StoreProductNotFound" means that
        // just this tier's product is missing.
        const std::string reason = _isInitializing          ? "StoreNotInitialized"
                                   : !online                ? "NoInternet"
                                   : IsPurchaseInProgress() ? "PurchaseInProgress"
                                   : _purchaseAvailable
                                       ? (_products.empty() ? "StoreInitializeFailed" : "StoreProductNotFound")
                                       : "StoreUnavailable";
        Log::Warning("[RuStorePay] Buy FAIL. " + reason + ". " + StateDescription());
        Analytics::SendEvent("PurchaseCashNotFound", Json::MakeObject({{"Store", StoreName},
                                                                       {"Error", reason},
                                                                       {"InitError", OrDash(_lastError)},
                                                                       {"Id", id},
                                                                       {"ProductId", productId},
                                                                       {"Tier", tier}}));
        // This purchase fails all the same; the retry is for the next one, and it does nothing if
        // the store is already open.
        RetryInitOnDemand();
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    Analytics::SendEvent("PurchaseCashStart", Json::MakeObject({{"Id", id}, {"Tier", tier}}));
    // This id ties the purchase together: it is the TransactionId of the pending record and the
    // order id sent to the store, so a payment that is recovered later can be matched with what
    // the player meant to buy.
    const std::string orderId = OrderIds::NewGuid(false);
    // The action lives in this object, so it holds the handler and no reference back to its owner.
    const Ref<IHandler> handler = GamePurchaseHandler;
    // The single way in which a started purchase ends, whether paid, failed or timed out.
    // Observers are notified first, then the caller's callback grants the product, and its answer
    // goes to the handler.
    CompletePurchaseAction = [handler, product, tier, completePurchase,
                              orderId](const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code) {
        InputBlockerUI::Hide();
        if (purchase) {
            // The record takes its tier and id from the request itself, in place of what
            // BuildPurchase derived from the store's data.
            purchase->Tier = tier;
            purchase->Id = product ? product->Id() : std::string();
            AnalyticsPurchase::SendPurchase(*purchase, product.Get(), handler->RFMSegment(), handler->PurchasesCount());
        }
        Purchaser::NotifyPurchaseCompleted(purchase, code);
        // Without a callback nobody has granted the product, so the purchase counts as not
        // handled.
        const bool handled = completePurchase ? completePurchase(purchase) : false;
        handler->HandleCompletedPurchase(purchase, handled);
        // The pending record goes once the purchase is paid and handled. After a failure it stays,
        // as the store may still turn out to have taken the money; CleanupPendingPurchases decides
        // about it later.
        if (handled && purchase) {
            handler->RemovePendingPurchase(orderId);
        }
    };
    // The token is compared by address and its value means nothing. Each holder shares ownership,
    // so a later purchase cannot get the same address while an old callback is still around.
    _purchaseToken = std::make_shared<int>(0);
    InputBlockerUI::Show();
    Purchaser::NotifyPurchaseStarted();
    // Must be set before the watch starts, which would otherwise end at once. The watch then also
    // covers the handler's answer to StartPurchase, not just the payment.
    AwaitingPaymentResult = true;
    RoutineHelper::LaunchRoutine(WatchPurchase(productId, _purchaseToken));
    const Purchaser::PendingPurchase pending{id, orderId, payload, 0, StoreName};
    InFlightPending = pending;
    const Ref<RuStorePurchaser> self = this;
    const std::shared_ptr<int> token = _purchaseToken;
    GamePurchaseHandler->StartPurchase(pending, [self, token, productId, payload, orderId](bool started) {
        // If the watch has ended this purchase in the meantime, a late answer must not open a
        // payment for it.
        if (self->_purchaseToken != token || !self->IsPurchaseInProgress()) {
            return;
        }
        if (started) {
            self->StartPayment(productId, payload, orderId);
            return;
        }
        // A refusal here comes before the SDK has been asked for money, so there is nothing to
        // recheck.
        self->AwaitingPaymentResult = false;
        Analytics::SendEvent("PurchaseCashStartPurchaseFailed", Json::MakeObject({}));
        self->RunCompletion(nullptr, PurchaseErrorCode::ServerValidationFailed);
    });
}

void RuStorePurchaser::RunCompletion(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code) {
    // The action is taken out and the field emptied before the call, so the completion can start a
    // new purchase without having its action wiped, and a second RunCompletion for the same
    // purchase does nothing. The explicit reset is needed because a moved-from function object
    // need not be empty.
    const Completion completion = std::move(CompletePurchaseAction);
    CompletePurchaseAction = {};
    if (completion) {
        completion(purchase, code);
    }
}

void RuStorePurchaser::StartPayment(const std::string& productId, const std::string& payload,
                                    const std::string& orderId) {
    ProductPurchaseParams params;
    params.productId = productId;
    // An empty payload is sent as absent, not as an empty string.
    params.developerPayload = payload.empty() ? std::nullopt : std::optional<std::string>(payload);
    params.orderId = orderId;
    params.quantity = 1;
    const Ref<RuStorePurchaser> self = this;
    // An answer counts only for the purchase of its own order; a late one of an ended purchase only rechecks.
    auto isCurrent = [self, orderId] {
        return self->IsPurchaseInProgress() && self->InFlightPending && self->InFlightPending->TransactionId == orderId;
    };
    RuStorePayClient::Instance()->Purchase(
        params, PreferredPurchaseType::ONE_STEP,
        [self, isCurrent, productId](const RuStoreError& error) {
            if (!isCurrent()) {
                self->LaunchRecheck();
                return;
            }
            self->OnPaymentResult(productId, std::nullopt, MapError(&error), &error);
        },
        [self, isCurrent, productId](const ProductPurchaseResult& result) {
            if (!isCurrent()) {
                self->LaunchRecheck();
                return;
            }
            std::optional<RuStorePurchase> purchase;
            try {
                purchase = RuStorePurchase::From(result.productId, result.purchaseId, result.invoiceId, result.orderId);
            } catch (const std::exception& exception) {
                // The store reported success, so the player may have paid. The code Unknown makes
                // OnPaymentResult launch a recheck, which can still recover the purchase.
                Log::Warning(std::string(LogPrefix) + " reading the purchase failed: " + exception.what());
                const RuStoreError error = ExceptionError("ResultParseException", exception);
                self->OnPaymentResult(productId, std::nullopt, PurchaseErrorCode::Unknown, &error);
                return;
            }
            self->OnPaymentResult(productId, purchase, PurchaseErrorCode::None, nullptr);
        });
}

void RuStorePurchaser::OnPaymentResult(const std::string& productId, const std::optional<RuStorePurchase>& purchase,
                                       PurchaseErrorCode code, const RuStoreError* error) {
    // Ends the payment watch, so the validation that follows is not cut off by PurchaseTimeout.
    AwaitingPaymentResult = false;
    if (purchase) {
        std::optional<Purchaser::PendingPurchase> pending = InFlightPending;
        if (!pending) {
            pending = FindPending(*purchase);
        }
        const Ref<Purchaser::Purchase> record = BuildPurchase(*purchase, pending ? &*pending : nullptr);
        const Ref<RuStorePurchaser> self = this;
        const RuStorePurchase& item = *purchase;
        // The callback captures copies of the purchase and a reference to the record, as the
        // caller's purchase may be gone when the answer arrives. The pending pointer leads to a
        // local variable and is valid just for the duration of the call.
        GamePurchaseHandler->ValidateRuStorePurchase(record, pending ? &*pending : nullptr,
                                                     [self, item, record](const std::string& validation) {
                                                         self->OnPaymentValidated(item, record, validation);
                                                     });
        return;
    }
    Json parameters =
        Json::MakeObject({{"Store", StoreName}, {"Error", ErrorCodeName(code)}, {"ProductId", OrDash(productId)}});
    AddErrorInfo(parameters, error);
    Analytics::SendEvent("PurchaseCashFailed", parameters);
    Log::Warning(Format("{0} purchase failed — {1}, {2}", LogPrefix, ErrorCodeName(code), DescribeError(error)));
    // After a network failure or an unknown error the payment may have gone through, so the store
    // is asked again later. A cancel by the player needs no such check.
    if (code != PurchaseErrorCode::UserCancelled) {
        LaunchRecheck();
    }
    RunCompletion(nullptr, code);
}

// An empty error means that the purchase was accepted. A rejected one is not acknowledged, so the
// store goes on listing it and a later check can validate it again.
void RuStorePurchaser::OnPaymentValidated(const RuStorePurchase& purchase, const Ref<Purchaser::Purchase>& record,
                                          const std::string& error) {
    if (!error.empty()) {
        RunCompletion(nullptr, PurchaseErrorCode::ServerValidationFailed);
        return;
    }
    RunCompletion(record, PurchaseErrorCode::None);
    // The completion may have run without the product being granted, so the books are asked. If
    // they do not list the transaction, the acknowledgement is left out and recovery can take
    // over.
    if (GamePurchaseHandler->IsPurchaseCompleted(record->TransactionId)) {
        // Granted, booked and saved: only now may the store forget it.
        GamePurchaseHandler->SaveProfile();
        AcknowledgePurchase(purchase.PurchaseId, {});
    }
}

// Frees the player from a payment that gets no answer within PurchaseTimeout of foreground time.
// It ends the waiting, not the payment: an answer that comes later fails the isCurrent test in
// StartPayment and leads to a recheck.
Routine RuStorePurchaser::WatchPurchase(std::string productId, std::shared_ptr<int> purchaseToken) {
    const Ref<RuStorePurchaser> self = this;
    auto stillWaiting = [self, purchaseToken] {
        return self->AwaitingPaymentResult && self->IsPurchaseInProgress() && self->_purchaseToken == purchaseToken;
    };
    co_yield WaitForeground(PurchaseTimeout, stillWaiting);
    if (!stillWaiting()) {
        co_return;
    }
    self->AwaitingPaymentResult = false;
    Log::Warning(
        Format("{0} purchase timeout ({1}s), productId={2}", LogPrefix, static_cast<int>(PurchaseTimeout), productId));
    Analytics::SendEvent(
        "PurchaseCashFailed",
        Json::MakeObject(
            {{"Store", StoreName}, {"Error", "Unknown"}, {"Reason", "PurchaseTimeout"}, {"ProductId", productId}}));
    self->RunCompletion(nullptr, PurchaseErrorCode::Unknown);
    // The store may have charged the player although no answer came, so the owned purchases are
    // looked at afterwards.
    self->LaunchRecheck();
}

// Tells the store that the purchase has been delivered; followUp gets whether that worked. A
// failure loses nothing: the purchase stays unprocessed, and the next check finds it in the books
// as "AlreadyGranted" and acknowledges it again.
void RuStorePurchaser::AcknowledgePurchase(const std::string& purchaseId, std::function<void(bool)> followUp) {
    if (purchaseId.empty()) {
        if (followUp) {
            followUp(false);
        }
        return;
    }
    RuStorePayClient::Instance()->UpdateAcknowledgementState(
        purchaseId, AcknowledgementState::ACKNOWLEDGED,
        [purchaseId, followUp](const RuStoreError& error) {
            Json parameters =
                Json::MakeObject({{"Store", StoreName}, {"Error", OrDash(error.name)}, {"PurchaseId", purchaseId}});
            AddErrorInfo(parameters, &error);
            Analytics::SendEvent("PurchaseCashConsumeFailed", parameters);
            Log::Warning("[RuStorePay] acknowledge failed — " + DescribeError(&error));
            if (followUp) {
                followUp(false);
            }
        },
        [followUp] {
            if (followUp) {
                followUp(true);
            }
        });
}

// ---- Recovery ----

void RuStorePurchaser::LaunchRecheck() {
    RoutineHelper::LaunchRoutine(RecheckOwnedPurchases());
}

// Checks twice, as the store may need a while to confirm a payment. The second delay counts from
// the start of the first check; if that one is still running, the second ends at once.
Routine RuStorePurchaser::RecheckOwnedPurchases() {
    const Ref<RuStorePurchaser> self = this;
    co_yield WaitRealSeconds(OwnedRecheckDelays[0]);
    self->CheckPendingPurchases({}, false);
    co_yield WaitRealSeconds(OwnedRecheckDelays[1]);
    self->CheckPendingPurchases({}, false);
}

void RuStorePurchaser::CheckPendingPurchases(Callback onCompleted) {
    CheckPendingPurchases(std::move(onCompleted), false);
}

// The early exits run onCompleted too, so a caller that waits for the check goes on even when it
// is skipped.
void RuStorePurchaser::CheckPendingPurchases(Callback onCompleted, bool alreadyWaited) {
    auto finish = [onCompleted] {
        if (onCompleted) {
            onCompleted();
        }
    };
    if (!IsSupported() || !InternetReachability::HasInternet()) {
        finish();
        return;
    }
    if (_isInitializing) {
        // The wait is done once. If initialisation is still unfinished after it, the check gives
        // up instead of waiting over and over.
        if (alreadyWaited) {
            finish();
            return;
        }
        const Ref<RuStorePurchaser> self = this;
        RoutineHelper::LaunchRoutine(
            WaitInitialized([self, onCompleted] { self->CheckPendingPurchases(onCompleted, true); }));
        return;
    }
    // Without purchases available there is nothing to ask, but a new attempt may open the store; a
    // load that succeeds after a retry starts this check by itself.
    if (!_purchaseAvailable) {
        RetryInitOnDemand();
        finish();
        return;
    }
    // One check at a time, and none beside a live purchase, which recovery could otherwise process
    // a second time.
    if (OwnedCheckInFlight || IsPurchaseInProgress()) {
        finish();
        return;
    }
    // OnOwnedPurchases clears this flag, so each outcome below has to reach it: success, SDK
    // error, unreadable answer and exception. Otherwise later checks would all be skipped.
    OwnedCheckInFlight = true;
    const Ref<RuStorePurchaser> self = this;
    try {
        RuStorePayClient::Instance()->GetPurchases(
            [self, onCompleted](const RuStoreError& error) {
                Json parameters = Json::MakeObject({{"Store", StoreName}, {"Error", OrDash(error.name)}});
                AddErrorInfo(parameters, &error);
                Analytics::SendEvent("PurchaseCashGetPurchasesFailed", parameters);
                Log::Warning("[RuStorePay] GetPurchases failed — " + DescribeError(&error));
                self->OnOwnedPurchases(std::nullopt, onCompleted);
            },
            [self, onCompleted](const std::vector<ProductPurchase>& purchases) {
                // Stays empty if reading fails. That is not the same as an empty list: an empty
                // list lets the cleanup drop stale records, an unread one must not.
                std::optional<std::vector<RuStorePurchase>> owned;
                try {
                    owned = ReadOwned(purchases);
                } catch (const std::exception& exception) {
                    Log::Warning(std::string(LogPrefix) + " reading the purchases failed: " + exception.what());
                }
                self->OnOwnedPurchases(owned, onCompleted);
            });
    } catch (const std::exception& exception) {
        Log::Warning(std::string(LogPrefix) + " GetPurchases threw: " + exception.what());
        OnOwnedPurchases(std::nullopt, onCompleted);
    }
}

std::vector<RuStorePurchaser::RuStorePurchase>
RuStorePurchaser::ReadOwned(const std::vector<ProductPurchase>& purchases) {
    std::vector<RuStorePurchase> owned;
    for (const ProductPurchase& purchase : purchases) {
        RuStorePurchase item =
            RuStorePurchase::From(purchase.productId, purchase.purchaseId, purchase.invoiceId, purchase.orderId);
        item.Status = purchase.status;
        item.Acknowledgement = purchase.acknowledgementState;
        owned.push_back(std::move(item));
    }
    return owned;
}

void RuStorePurchaser::OnOwnedPurchases(const std::optional<std::vector<RuStorePurchase>>& owned,
                                        Callback onCompleted) {
    // The player may have started a purchase while the store was answering. The list is then
    // dropped, and a later check reads a new one.
    if (!owned || IsPurchaseInProgress()) {
        OwnedCheckInFlight = false;
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    std::vector<RuStorePurchase> unprocessed;
    std::ranges::copy_if(*owned, std::back_inserter(unprocessed),
                         [](const RuStorePurchase& item) { return item.IsUnprocessed(); });
    // One more than the number of recoveries; the last step below takes the extra one. With two
    // purchases the counter starts at 3, and with none it starts at 1, so the cleanup still runs.
    // It cannot run before the loop has started all recoveries.
    const auto counter = std::make_shared<size_t>(unprocessed.size() + 1);
    const Ref<RuStorePurchaser> self = this;
    const std::vector<RuStorePurchase>& all = *owned;
    // The lambda copies the list, as validations can finish after the caller's list is gone. Each
    // recovery has to run this step exactly once, or the check stays in flight for good.
    const Callback step = [self, counter, all, onCompleted] {
        *counter -= 1;
        if (*counter != 0) {
            return;
        }
        // Works on the states read before the recoveries, so a purchase acknowledged a moment ago
        // still counts as unprocessed here and its record is left to its own recovery.
        self->CleanupPendingPurchases(all);
        self->OwnedCheckInFlight = false;
        if (onCompleted) {
            onCompleted();
        }
    };
    for (const RuStorePurchase& item : unprocessed) {
        RecoverPurchase(item, step);
    }
    step();
}

// Settles one confirmed purchase in one of three ways: already granted, it is acknowledged again;
// without a pending record it is reported and left alone; otherwise it is validated and granted.
// followUp runs in each case, as OnOwnedPurchases counts on it.
void RuStorePurchaser::RecoverPurchase(const RuStorePurchase& item, Callback followUp) {
    const std::optional<Purchaser::PendingPurchase> pending = FindPending(item);
    const Ref<Purchaser::Purchase> record = BuildPurchase(item, pending ? &*pending : nullptr);
    if (GamePurchaseHandler->IsPurchaseCompleted(record->TransactionId)) {
        ReportRecovery(*record, "AlreadyGranted");
        // A record matched by product id may belong to another purchase of the same product, so it
        // is removed here just when the order ids agree.
        if (pending && item.OrderId && pending->TransactionId == *item.OrderId) {
            GamePurchaseHandler->RemovePendingPurchase(pending->TransactionId);
        }
        AcknowledgePurchase(item.PurchaseId, [followUp](bool) { followUp(); });
        return;
    }
    // Without the record nothing tells which item of the game was bought, so it is neither granted
    // nor acknowledged, and the store goes on listing it.
    if (!pending) {
        ReportRecovery(*record, "NoPending");
        followUp();
        return;
    }
    const Ref<RuStorePurchaser> self = this;
    const Purchaser::PendingPurchase& pendingCopy = *pending;
    // The callback captures the pending record by value, since the one passed to the handler ends
    // with this method.
    GamePurchaseHandler->ValidateRuStorePurchase(
        record, &pendingCopy, [self, item, pendingCopy, record, followUp](const std::string& error) {
            self->OnRecoveryValidated(item, pendingCopy, record, error, followUp);
        });
}

void RuStorePurchaser::OnRecoveryValidated(const RuStorePurchase& item, const Purchaser::PendingPurchase& pending,
                                           const Ref<Purchaser::Purchase>& record, const std::string& error,
                                           Callback followUp) {
    // The purchase and its pending record both stay, so the next check validates it again.
    if (!error.empty()) {
        ReportRecovery(*record, "ValidationFailed");
        followUp();
        return;
    }
    // Read before the grant, so the report below carries the count from before this purchase, as
    // the completion in Buy does.
    const int32_t count = GamePurchaseHandler->PurchasesCount();
    GamePurchaseHandler->CompleteUnhandledPurchase(record);
    // Granting gives no result, so the books are asked whether the transaction is now listed.
    if (!GamePurchaseHandler->IsPurchaseCompleted(record->TransactionId)) {
        ForgetUnknownProduct(*record, pending);
        followUp();
        return;
    }
    ReportRecovery(*record, "Granted");
    GamePurchaseHandler->RemovePendingPurchase(pending.TransactionId);
    AcknowledgePurchase(item.PurchaseId, [followUp](bool) { followUp(); });
    // The recovered purchase is reported like a live one, its revenue included; its payload is the pending record's.
    const Ref<IPurchaseProduct> product =
        GamePurchaseHandler->Get([&](const IPurchaseProduct& candidate) { return candidate.Id() == record->Id; });
    AnalyticsPurchase::SendPurchase(*record, product.Get(), GamePurchaseHandler->RFMSegment(), count);
}

// Handles a validated purchase that the books did not take. If the product is known, the record
// stays for another try. If not, it is removed and the profile saved; the store still lists the
// purchase, so later checks report it as "NoPending" without validating it.
void RuStorePurchaser::ForgetUnknownProduct(const Purchaser::Purchase& record,
                                            const Purchaser::PendingPurchase& pending) {
    const Ref<IPurchaseProduct> product =
        GamePurchaseHandler->Get([&](const IPurchaseProduct& candidate) { return candidate.Id() == record.Id; });
    if (product) {
        ReportRecovery(record, "NotGranted");
        return;
    }
    // The books dropped it, as no catalogue lists its product: every later check would validate it again for nothing.
    ReportRecovery(record, "ProductNotFound");
    GamePurchaseHandler->RemovePendingPurchase(pending.TransactionId);
    GamePurchaseHandler->SaveProfile();
}

// Reports how a recovery ended. The item id comes from the pending record and is a dash if there
// was none.
void RuStorePurchaser::ReportRecovery(const Purchaser::Purchase& purchase, const std::string& result) {
    Log::Info("[RuStorePay] recovery " + result + ": product=" + purchase.StoreId +
              ", invoice=" + purchase.TransactionId + ", item=" + OrDash(purchase.Id));
    Analytics::SendEvent("PurchaseCashRecovery", Json::MakeObject({{"Store", StoreName},
                                                                   {"Result", result},
                                                                   {"Id", OrDash(purchase.Id)},
                                                                   {"ProductId", purchase.StoreId},
                                                                   {"Transaction", purchase.TransactionId}}));
}

// True if the record carries the purchase's order id or, in place of an order id, its product id.
// An empty order id matches nothing by order.
bool RuStorePurchaser::IsPendingFor(const Purchaser::PendingPurchase& pending, const RuStorePurchase& purchase) {
    const bool byOrder = purchase.OrderId && !purchase.OrderId->empty() && *purchase.OrderId == pending.TransactionId;
    return byOrder || pending.TransactionId == purchase.ProductId;
}

// Looks through this store's records alone. A match by order id is exact and wins; one by product
// id is the fallback for purchases whose order has no record. Of several matches of one kind the
// last is taken.
std::optional<Purchaser::PendingPurchase> RuStorePurchaser::FindPending(const RuStorePurchase& purchase) {
    std::optional<Purchaser::PendingPurchase> byOrder;
    std::optional<Purchaser::PendingPurchase> byProduct;
    for (const Purchaser::PendingPurchase& pending : GamePurchaseHandler->GetPendingPurchases()) {
        if (pending.Store != StoreName) {
            continue;
        }
        if (purchase.OrderId && !purchase.OrderId->empty() && pending.TransactionId == *purchase.OrderId) {
            byOrder = pending;
        }
        if (pending.TransactionId == purchase.ProductId) {
            byProduct = pending;
        }
    }
    return byOrder ? byOrder : byProduct;
}

Ref<Purchaser::Purchase> RuStorePurchaser::BuildPurchase(const RuStorePurchase& purchase,
                                                         const Purchaser::PendingPurchase* pending) const {
    const Ref<Purchaser::Purchase> record = New<Purchaser::Purchase>();
    // Without a pending record both id and payload stay empty; the store's data does not name the
    // game's item.
    record->Id = pending ? pending->Id : std::string();
    record->Payload = pending ? pending->Payload : std::string();
    record->StoreId = purchase.ProductId;
    record->Tier = PurchaseTiers::TierFromProductId(purchase.ProductId);
    // The books know a paid purchase by its invoice id, or by its purchase id if there is no
    // invoice. Live and recovered purchases must use the same rule, or IsPurchaseCompleted would
    // miss an earlier grant. This is not the TransactionId of a pending record, which holds the
    // order id.
    record->TransactionId = purchase.InvoiceId.empty() ? purchase.PurchaseId : purchase.InvoiceId;
    auto product = _products.find(purchase.ProductId);
    // The price is 0 if the catalogue does not list the product; a recovered purchase can be one
    // the store no longer offers.
    record->Price = product == _products.end() ? 0 : product->second.Price;
    record->Currency = engine::Text::ToUpper(CurrencyCode);
    record->Reciept = purchase.ReceiptJson;
    record->Store = StoreName;
    return record;
}

// Removes pending records that no purchase can need any more. Records of other stores, of the
// purchase in InFlightPending and of purchases still to be granted are left alone.
void RuStorePurchaser::CleanupPendingPurchases(const std::vector<RuStorePurchase>& owned) {
    const int32_t now = GamePurchaseHandler->Timestamp();
    for (const Purchaser::PendingPurchase& pending : GamePurchaseHandler->GetPendingPurchases()) {
        if (pending.Store != StoreName) {
            continue;
        }
        if (InFlightPending && InFlightPending->TransactionId == pending.TransactionId) {
            continue;
        }
        // Matches by product id as well, so a record that FindPending could pick on the next check
        // is kept.
        const bool ofUnprocessed = std::ranges::any_of(
            owned, [&](const RuStorePurchase& item) { return item.IsUnprocessed() && IsPendingFor(pending, item); });
        if (ofUnprocessed) {
            continue;
        }
        auto match = std::ranges::find_if(owned, [&](const RuStorePurchase& item) {
            return item.OrderId && !item.OrderId->empty() && *item.OrderId == pending.TransactionId;
        });
        if (match == owned.end()) {
            // The store does not list this order, which may just mean that it is late, so the
            // record goes only once it is older than StalePendingAge; at exactly that age it
            // stays. The subtraction is done in 64 bits so that it cannot overflow.
            if (static_cast<int64_t>(now) - pending.Timestamp > StalePendingAge) {
                GamePurchaseHandler->RemovePendingPurchase(pending.TransactionId);
            }
            continue;
        }
        // The store lists the order but not as unprocessed. The record goes if the order has ended
        // and stays while its state can still change, as with PROCESSING or PAID.
        if (match->IsFinished()) {
            GamePurchaseHandler->RemovePendingPurchase(pending.TransactionId);
        }
    }
}

}
