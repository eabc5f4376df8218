/*
 * Sells a tier through a page in the browser and learns the outcome by asking the server again and
 * again. Buy requests a token; OnTokenReply registers the order, opens the page and launches
 * CheckPurchaseStatus; FinishCheck turns the state that check ends with into one ending.
 * CheckPendingPurchases sends orders left open through the same routine as background checks, with
 * a limited number of requests and no offer to cancel. A live check takes its id out of _checking
 * itself, a background check does so in its completion callback, so every path through FinishCheck
 * has to call that callback.
 */
#include "meta/payments/XsollaPurchaser.h"

#include "core/assets/ObjectFromResources.h"
#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/RublePriceTier.h"
#include "platform/browser/Browser.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace game {

DESCRIBE(XsollaConfig, Asset) {
    FIELD(TierMultiplayer);
    FIELD(TimeToShowCancelButton);
    FIELD(RequestStatusFailedAttemps);
    FIELD(RequestStatusTimeout);
    FIELD(LiveStatusMaxSeconds);
    FIELD(BackgroundStatusTimeout);
    FIELD(BackgroundStatusMaxRequests);
    FIELD(PendingExpirationHours);
    // When it is not set, NoInternetView gives an empty handle and ShowNoInternet shows nothing.
    FIELD(NoInternetUI).Optional();
}

DESCRIBE(XsollaTokenRequest) {
    FIELD(InGameProductId);
    FIELD(ProductId);
    FIELD(Payload);
    FIELD(Tier);
    FIELD(Description);
}

DESCRIBE(XsollaTokenResponse) {
    FIELD(OrderId);
    FIELD(Token);
    FIELD(PayStationUrl);
    FIELD(Error);
    FIELD(SdkAccessToken);
}

DESCRIBE(XsollaStatusRequest) {
    FIELD(OrderId);
}

DESCRIBE(XsollaStatusResponse) {
    FIELD(Status);
    FIELD(TransactionId);
    FIELD(ProductId);
    FIELD(InGameProductId);
    FIELD(Payload);
    FIELD(Tier);
    FIELD(PayoutValue);
    FIELD(PayoutCurrency);
}

namespace {

/// The cancel action of the one live check.
Callback& LiveCancelHandler() {
    // Empty while no live check runs, in which case TriggerLiveCancel does nothing.
    static Callback handler;
    return handler;
}

ON_RESET {
    LiveCancelHandler() = {};
}

}

/// What one status check keeps for its whole run.
struct XsollaPurchaser::StatusCheck {
    Purchaser::PendingPurchase Pending;
    Purchaser::CompletePurchase CompletePurchase;
    bool ShowCancel = false;
    bool IsLive = false;
    // Failed requests still allowed. It only goes down: a good answer in between does not restore
    // it.
    int32_t Attemps = 0;
    bool NotFound = false;
    // Set when a background check has used up its requests or a live check its time; FinishCheck
    // postpones the first and fails the second.
    bool BudgetSpent = false;
    bool Cancelled = false;
    std::string Status;
    // The latest good reply; a failed request leaves both this and Status as they were.
    std::optional<XsollaStatusResponse> Last;
};

XsollaPurchaser::XsollaPurchaser(Ref<IHandler> handler) : WebPurchaser(handler), _purchases(std::move(handler)) {}

Ref<XsollaConfig> XsollaPurchaser::Config() const {
    return ObjectFromResources<XsollaConfig>::Get();
}

int32_t XsollaPurchaser::TierMultiplier() const {
    const Ref<XsollaConfig> config = Config();
    return config ? config->TierMultiplayer : RublePriceTier::DefaultMultiplier;
}

Handle<SceneObject> XsollaPurchaser::NoInternetView() const {
    const Ref<XsollaConfig> config = Config();
    return config ? config->NoInternetUI : Handle<SceneObject>();
}

bool XsollaPurchaser::IsXsollaPending(const Purchaser::PendingPurchase& pending) {
    return pending.Store == StoreName;
}

// With 24 hours the limit is 86400 seconds: an order exactly that old is still followed, one
// second more and it is expired. An order without a positive timestamp never expires. The 64-bit
// product keeps a very large hour setting from overflowing.
bool XsollaPurchaser::IsExpired(const Purchaser::PendingPurchase& pending) {
    const Ref<XsollaConfig> config = Config();
    const int32_t hours = config ? config->PendingExpirationHours : 24;
    if (hours < 1 || pending.Timestamp < 1) {
        return false;
    }
    return static_cast<int64_t>(_purchases->Timestamp()) - pending.Timestamp > static_cast<int64_t>(hours) * 3600;
}

void XsollaPurchaser::OpenPayStation(const XsollaTokenResponse& reply) {
    // The address comes from a reply: only a web page may open, never another kind of address.
    const std::string& url = reply.PayStationUrl;
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("[Xsolla] The pay station address is not a web address; not opened");
        return;
    }
    Browser::OpenUrl(url);
}

void XsollaPurchaser::TriggerLiveCancel() {
    if (LiveCancelHandler()) {
        LiveCancelHandler()();
    }
}

void XsollaPurchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                          Purchaser::CompletePurchase completePurchase) {
    // When this is false the callback has already been completed with no purchase.
    if (!BeginPurchase(product, tier, completePurchase)) {
        return;
    }
    const std::string id = product ? product->Id() : std::string();
    Purchaser::NotifyPurchaseStarted();
    Analytics::SendEvent("PurchaseCashCreate", Json::MakeObject({{"Id", id}}));
    XsollaTokenRequest request{id, id, payload, tier, product ? GetProductDescription(*product) : std::string()};
    // Held by the callback so that the purchaser outlives the request.
    const Ref<XsollaPurchaser> self = this;
    _purchases->CreateXsollaToken(
        request, [self, product, payload, tier, completePurchase](const XsollaTokenResponse* reply, bool success) {
            self->OnTokenReply(product, payload, tier, completePurchase, reply, success);
        });
}

void XsollaPurchaser::OnTokenReply(const Ref<IPurchaseProduct>& product, const std::string& payload, int32_t,
                                   const Purchaser::CompletePurchase& completePurchase,
                                   const XsollaTokenResponse* reply, bool success) {
    const std::string id = product ? product->Id() : std::string();
    // A successful reply without a page address counts as a failure too, since the player would
    // have nowhere to pay.
    if (!reply || !success || !reply->Error.empty() || reply->PayStationUrl.empty()) {
        const std::string error = reply && !reply->Error.empty() ? reply->Error : "RequestFailed";
        Analytics::SendEvent("PurchaseCashCreateFailed", Json::MakeObject({{"Error", error}, {"Id", id}}));
        Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::NetworkError);
        ShowNoInternet();
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    Purchaser::PendingPurchase pending{id, reply->OrderId, payload, 0, StoreName};
    _purchases->StartPurchase(pending);
    Analytics::SendEvent("PurchaseCashCreateCompleted",
                         Json::MakeObject({{"transactionId", reply->OrderId}, {"Id", id}}));
    OpenPayStation(*reply);
    // A live order is followed here alone: a background check that started meanwhile leaves it.
    _checking.Add(reply->OrderId);
    // The first flag makes the check a live one, the second makes it send its own start event.
    RoutineHelper::LaunchRoutine(CheckPurchaseStatus(pending, completePurchase, true, true));
}

// The parameters are taken by value because the routine is suspended over many frames, long after
// the caller's own objects may be gone. For the same reason it holds a reference to the purchaser.
Routine XsollaPurchaser::CheckPurchaseStatus(Purchaser::PendingPurchase pending,
                                             Purchaser::CompletePurchase completePurchase, bool showCancel,
                                             bool sendStartEvent) {
    const Ref<XsollaPurchaser> self = this;
    const Ref<XsollaConfig> config = Config() ? Config() : New<XsollaConfig>();
    // Shared by the routine, the live cancel handler and the cancel offer; setting it to true from
    // any of them ends the polling.
    const std::shared_ptr<bool> cancel = std::make_shared<bool>(false);
    StatusCheck check{pending, completePurchase, showCancel, showCancel, config->RequestStatusFailedAttemps};
    const double startTime = Time::UnscaledNow();
    const int32_t pollTimeout = check.IsLive ? config->RequestStatusTimeout : config->BackgroundStatusTimeout;
    // A live check is bounded by time instead, through LiveStatusMaxSeconds.
    int32_t pollsLeft = check.IsLive ? std::numeric_limits<int32_t>::max() : config->BackgroundStatusMaxRequests;
    if (check.IsLive) {
        LiveCancelHandler() = [cancel] { *cancel = true; };
    }
    if (sendStartEvent) {
        Analytics::SendEvent("PurchaseCashCheckStatusStart", WebOrderChecks::OrderParameters(pending));
    }
    std::string prevStatus;
    bool failureSent = false;
    auto cancelled = [cancel] { return *cancel; };
    // Only an unknown status or "Created" keeps the check going; any other status is final.
    while ((check.Status.empty() || check.Status == "Created") && check.Attemps >= 1 && !cancelled() &&
           !check.NotFound && !check.BudgetSpent) {
        pollsLeft -= 1;
        // The slot is shared because the callback fills it while the routine is suspended. It
        // takes a copy of the reply, which is read after the callback has returned.
        const auto answer = std::make_shared<std::optional<std::pair<bool, std::optional<XsollaStatusResponse>>>>();
        _purchases->GetXsollaStatus({pending.TransactionId}, [answer](const XsollaStatusResponse* reply, bool ok) {
            *answer = std::make_pair(ok && reply, reply ? std::optional(*reply) : std::nullopt);
        });
        co_yield Wait::FramesUntil([answer] { return answer->has_value(); });
        if ((*answer)->first) {
            check.Last = (*answer)->second;
            check.Status = check.Last->Status;
            // The server does not know the order, so it is dropped from the pending ones here,
            // before FinishCheck reports the reason.
            if (check.Status == "NotFound") {
                _purchases->CancelPurchase(pending.TransactionId);
                check.NotFound = true;
                break;
            }
            // Sent when the status changes, not on every answer: an order that answers "Created"
            // ten times and then "Paid" sends two events.
            if (check.Status != prevStatus) {
                prevStatus = check.Status;
                Json parameters = WebOrderChecks::OrderParameters(pending);
                parameters.Set("Status", check.Status);
                Analytics::SendEvent("PurchaseCashCheckStatusCompleted", parameters);
            }
            if (check.Status != "Created") {
                break;
            }
        } else {
            if (!failureSent) {
                failureSent = true;
                Analytics::SendEvent("PurchaseCashCheckStatusFailed", WebOrderChecks::OrderParameters(pending));
            }
            check.Attemps -= 1;
            if (check.Attemps == 0) {
                ShowNoInternet();
            }
        }
        // Tested after the request, so a background check asks at least once. A final status has
        // left the loop before this point, so an order found paid by the last request is not
        // postponed.
        if (pollsLeft <= 0) {
            check.BudgetSpent = true;
            break;
        }
        const double waitUntil = Time::UnscaledNow() + pollTimeout;
        // A cancel cuts the pause short, so the player does not wait for the next request.
        co_yield Wait::FramesUntil([waitUntil, cancelled] { return Time::UnscaledNow() >= waitUntil || cancelled(); });
        const double elapsed = Time::UnscaledNow() - startTime;
        check.BudgetSpent = check.IsLive && elapsed >= config->LiveStatusMaxSeconds;
        // Offered once, and looked at only after a pause: with the default 3 and 5 seconds and
        // quick answers, the first pause ends at about 3 seconds, too early, and the second at
        // about 6, when the offer appears.
        if (check.IsLive && check.ShowCancel && !cancelled() && elapsed > config->TimeToShowCancelButton) {
            check.ShowCancel = false;
            WebOrderChecks::OfferCancel(pending, cancel);
        }
    }
    check.Cancelled = cancelled();
    // Released before FinishCheck, so that by the time the caller hears of the end no stale
    // handler or id is left.
    if (check.IsLive) {
        LiveCancelHandler() = {};
        self->_checking.Remove(pending.TransactionId);
    }
    self->FinishCheck(check);
}

// The status is judged before the cancel flag: if the player cancels while a request is out and
// its answer is "Paid", the purchase still goes through.
void XsollaPurchaser::FinishCheck(const StatusCheck& check) {
    const Purchaser::PendingPurchase& pending = check.Pending;
    if (check.Status == "Canceled" || check.Status == "Refunded") {
        EndCancelledOrder(pending, check.CompletePurchase);
        return;
    }
    // A background check that ran out of requests proves nothing about the order, so it is neither
    // cancelled nor reported as completed, and a later check can take it up again.
    if (check.BudgetSpent && !check.IsLive) {
        Analytics::SendTechEvent("PurchaseCashCheckStatusPostponed", WebOrderChecks::OrderParameters(pending));
        if (check.CompletePurchase) {
            check.CompletePurchase(nullptr);
        }
        return;
    }
    Ref<Purchaser::Purchase> purchase;
    PurchaseErrorCode code = PurchaseErrorCode::None;
    if (check.Status == "Paid" && check.Last) {
        const XsollaStatusResponse& reply = *check.Last;
        purchase = New<Purchaser::Purchase>();
        // The server's product id comes first; the id stored with the pending order is used when
        // the reply has none.
        purchase->Id = reply.InGameProductId.empty() ? pending.Id : reply.InGameProductId;
        purchase->Tier = reply.Tier;
        purchase->StoreId = std::to_string(reply.Tier);
        purchase->TransactionId = pending.TransactionId;
        purchase->Payload = pending.Payload;
        purchase->Store = StoreName;
        purchase->PayoutValue = reply.PayoutValue;
        purchase->PayoutCurrency = reply.PayoutCurrency;
        ReportPaidOrder(*purchase, pending);
    } else {
        // A player's own cancel is not counted as a failed purchase.
        if (!check.Cancelled) {
            Analytics::SendEvent("PurchaseCashFailed", Json::MakeObject({{"Id", pending.Id},
                                                                         {"Status", check.Status},
                                                                         {"RFM_segment", _purchases->RFMSegment()}}));
        }
        // A live check that ran out of time is reported as NetworkError, just like one whose
        // requests kept failing.
        code = FailureCode(check.Cancelled, check.NotFound, check.Attemps == 0 || check.BudgetSpent);
    }
    EndOrder(purchase, code, check.CompletePurchase);
}

// The callback runs at once when there is nothing to follow, otherwise once for each order: three
// orders followed mean three calls, so the caller must be ready for repeats.
void XsollaPurchaser::CheckPendingPurchases(Callback onCompleted) {
    std::vector<Purchaser::PendingPurchase> batch;
    for (const Purchaser::PendingPurchase& entry : UnfollowedOrders(IsXsollaPending)) {
        // An expired order is dropped without asking the server about it again.
        if (IsExpired(entry)) {
            Analytics::SendTechEvent("PurchaseCashPendingExpired", WebOrderChecks::OrderParameters(entry));
            _purchases->CancelPurchase(entry.TransactionId);
            continue;
        }
        batch.push_back(entry);
    }
    if (batch.empty()) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // Needs the whole batch, which is why the orders are gathered before the first check starts.
    // The result decides whether each check sends its own start event.
    const bool reportedAlone = WebOrderChecks::ReportBatch(batch);
    for (const Purchaser::PendingPurchase& entry : batch) {
        // Added before the launch, so that another call made while this check runs skips the
        // order.
        _checking.Add(entry.TransactionId);
        RoutineHelper::LaunchRoutine(
            CheckPurchaseStatus(entry, BackgroundCompletion(entry.TransactionId, onCompleted), false, reportedAlone));
    }
}

// The false it returns reaches HandleCompletedPurchase through EndOrder as "not handled". The
// frame's delay lets EndOrder finish that step before the caller is told.
Purchaser::CompletePurchase XsollaPurchaser::BackgroundCompletion(const std::string& transactionId,
                                                                  const Callback& onCompleted) {
    const Ref<XsollaPurchaser> self = this;
    // Each background check that ends tells the caller, a frame later; a paid order is queued, not granted here.
    return [self, transactionId, onCompleted](const Ref<Purchaser::Purchase>&) {
        self->_checking.Remove(transactionId);
        if (onCompleted) {
            RoutineHelper::InvokeWithFrameDelay(onCompleted);
        }
        return false;
    };
}
}
