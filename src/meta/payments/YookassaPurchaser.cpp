/*
 * Creates card payments at the payment service, opens their confirmation page in the browser and
 * polls each payment until it settles. Buy leads, directly or through the e-mail popup, to
 * DoCompletePurchase, which posts the payment, records it as pending and hands over to
 * CheckPurchaseStatus. CheckPendingPurchases runs the same check for recorded orders that nobody
 * follows. Both ways end in FinishCheck, which turns the last reply into a purchase or an error
 * code. The ids in _checking mark payments being followed: an id goes in before its check starts
 * and comes out when the check ends.
 */
#include "meta/payments/YookassaPurchaser.h"

#include "core/assets/ObjectFromResources.h"
#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Base64.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/OrderIds.h"
#include "meta/payments/RublePriceTier.h"
#include "meta/payments/StorePlatform.h"
#include "meta/payments/YookassaEmailRegistrationUI.h"
#include "meta/server_client/SafeUrl.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <memory>

namespace game {

namespace {

// Decides by Result alone; the HTTP status is read only after this says no, for 400 on creating
// and 404 on checking.
bool Succeeded(const engine::HttpResponse& response) {
    return response.Result == engine::HttpResult::Success;
}

/// ISO-8859-1 bytes of a UTF-8 text; a character outside Latin-1 becomes "?".
std::string Latin1(const std::string& utf8) {
    std::string bytes;
    for (const char32_t point : engine::Text::Decode(utf8)) {
        // For example "é" (U+00E9), two bytes in UTF-8, becomes the single byte 0xE9, while "Ж"
        // (U+0416) becomes "?".
        bytes += point < 0x100 ? static_cast<char>(point) : '?';
    }
    return bytes;
}

// A value that is not text reads as empty, so one odd field does not make the whole reply
// unreadable.
std::string TextOf(const Json& value) {
    return value.IsText() ? value.AsText() : std::string();
}

}

/// What one status check keeps for its whole run.
struct YookassaPurchaser::StatusCheck {
    Purchaser::PendingPurchase Pending;
    Purchaser::CompletePurchase CompletePurchase;
    // Failed requests still allowed. It counts down over the whole check, and a good answer does
    // not restore it.
    int32_t Attemps = 0;
    bool Cancelled = false;
    bool NotFound = false;
    // The last reply that changed the status; empty when none did.
    std::optional<PurchaseResponse> Reply;
};

// Gives nothing only when the text is not JSON or not an object. An object without the expected
// fields still gives a reply, with empty texts and tier 0, so callers test the fields they need.
std::optional<YookassaPurchaser::PurchaseResponse> YookassaPurchaser::PurchaseResponse::Parse(const std::string& text) {
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!json.IsObject()) {
        return std::nullopt;
    }
    PurchaseResponse reply;
    reply.Id = TextOf(json["id"]);
    reply.Status = TextOf(json["status"]);
    reply.ConfirmationUrl = TextOf(json["confirmation"]["confirmation_url"]);
    const Json& metadata = json["metadata"];
    reply.ProductId = TextOf(metadata["product_id"]);
    const Json& tier = metadata["tier"];
    reply.Tier = tier.IsNumber() ? static_cast<int32_t>(tier.AsInteger()) : 0;
    return reply;
}

// The base class is built first and gets a copy of the handler; only then is the parameter moved
// into _purchases, so neither is left without it.
YookassaPurchaser::YookassaPurchaser(Ref<IHandler> handler) : WebPurchaser(handler), _purchases(std::move(handler)) {}

Ref<YookassaConfig> YookassaPurchaser::Config() const {
    return ObjectFromResources<YookassaConfig>::Get();
}

int32_t YookassaPurchaser::TierMultiplier() const {
    const Ref<YookassaConfig> config = Config();
    return config ? config->TierMultiplayer : RublePriceTier::DefaultMultiplier;
}

Handle<SceneObject> YookassaPurchaser::NoInternetView() const {
    const Ref<YookassaConfig> config = Config();
    return config ? config->NoInternetUI : Handle<SceneObject>();
}

// An order that names a store is matched by that name alone. One without a store is taken only
// when its id looks like a hyphenated GUID.
bool YookassaPurchaser::IsYookassaPending(const Purchaser::PendingPurchase& pending) {
    return pending.Store == StoreName || (pending.Store.empty() && OrderIds::IsHyphenatedGuid(pending.TransactionId));
}

// Joins both parts with a colon and encodes the bytes: user "12" with password "ab" gives "12:ab"
// and so "Basic MTI6YWI=".
std::string YookassaPurchaser::GetAuthenticateHeader(const std::string& user, const std::string& password) {
    return "Basic " + engine::Base64::Encode(Latin1(user + ":" + password));
}

Json YookassaPurchaser::PurchaseRequest::ToJson() const {
    auto amountJson = [](const AmountData& amount) {
        return Json::MakeObject({{"value", amount.Value}, {"currency", amount.Currency}});
    };
    Json items = Json::MakeArray();
    for (const Item& item : Items) {
        items.Append(Json::MakeObject({{"amount", amountJson(item.Amount)},
                                       {"description", item.Description},
                                       {"quantity", item.Quantity},
                                       {"vat_code", item.VatCode},
                                       {"payment_mode", item.PaymentMode},
                                       {"payment_subject", item.PaymentSubject}}));
    }
    // The metadata matters on the way back: Parse reads product_id and tier from the reply, and
    // FinishCheck builds the purchase from them. Renaming a key here without changing Parse would
    // leave the purchase with no product id or with tier 0.
    return Json::MakeObject(
        {{"amount", amountJson(Amount)},
         {"capture", Capture},
         {"description", Description},
         {"merchant_customer_id", MerchantCustomerId},
         {"confirmation", Json::MakeObject({{"type", ConfirmationType}, {"return_url", ReturnUrl}})},
         {"metadata", Json::MakeObject({{"user_id", UserId}, {"product_id", ProductId}, {"tier", Tier}})},
         {"receipt",
          Json::MakeObject({{"customer", Json::MakeObject({{"email", CustomerEmail}})}, {"items", items}})}});
}

Json YookassaPurchaser::BuildRequest(int32_t tier, const std::string& productId, const std::string& description,
                                     const std::string& email, int32_t vatCode) {
    const Ref<YookassaConfig> config = Config();
    const bool onIPhone = StorePlatforms::Current() == StorePlatform::IPhone;
    PurchaseRequest request;
    request.Amount.Value = GetPriceWithoutCurrency(tier);
    request.Description = description;
    request.MerchantCustomerId = email;
    request.ReturnUrl = !config ? std::string() : onIPhone ? config->RedirectUrlIOS : config->RedirectUrl;
    request.UserId = _purchases->PlayerId();
    request.ProductId = productId;
    request.Tier = tier;
    request.CustomerEmail = email;
    PurchaseRequest::Item item;
    // The receipt has one item at the full price, so its sum equals the payment's amount.
    item.Amount = request.Amount;
    item.Description = description;
    item.VatCode = std::to_string(vatCode);
    request.Items.push_back(item);
    return request.ToJson();
}

engine::HttpRequest YookassaPurchaser::ApiRequest(std::string method, const std::string& path,
                                                  const std::string& idempotenceKey) {
    // Without the asset a default config stands in, so the code below needs no null checks; its
    // empty ApiUrl leads to the game server's address.
    const Ref<YookassaConfig> config = Config() ? Config() : New<YookassaConfig>();
    const YookassaConfig::CredentialsData credentials = config->Credentials();
    engine::HttpRequest request;
    request.Method = std::move(method);
    // ApiBase has no closing slash, so the path must begin with one.
    request.Url = config->ApiBase() + path;
    // The shop's secret travels in the header: only over https, or plain http to this machine.
    if (!SafeUrl::IsAllowed(request.Url)) {
        Log::Warning("[Yookassa] The payment service's address is neither https nor this machine; not asked");
        request.Url.clear();
    }
    request.Headers.emplace_back("AUTHORIZATION", GetAuthenticateHeader(credentials.ShopId, credentials.SecreteKey));
    // The caller chooses the key: each create gets a new one, so that two purchases are not taken
    // for repeats of one, while a status check keeps the same key for all its requests.
    request.Headers.emplace_back("Idempotence-Key", idempotenceKey);
    return request;
}

void YookassaPurchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                            Purchaser::CompletePurchase completePurchase) {
    if (!BeginPurchase(product, tier, completePurchase)) {
        return;
    }
    // The receipt in the request needs the player's e-mail, so a purchase without one first goes
    // through the popup.
    if (!_purchases->Email().empty()) {
        RoutineHelper::LaunchRoutine(DoCompletePurchase(product, payload, tier, completePurchase));
        return;
    }
    AskForEmail(product, payload, tier, completePurchase);
}

void YookassaPurchaser::AskForEmail(const Ref<IPurchaseProduct>& product, const std::string& payload, int32_t tier,
                                    const Purchaser::CompletePurchase& completePurchase) {
    const std::string id = product ? product->Id() : std::string();
    Analytics::SendEvent("PurchaseCashEmailPopup", Json::MakeObject({{"Id", id}}));
    const Ref<YookassaConfig> config = Config();
    const Handle<SceneObject> popup =
        config && config->EmailRegistrationUI ? _purchases->ShowPopup(config->EmailRegistrationUI) : nullptr;
    const Handle<YookassaEmailRegistrationUI> ui = popup ? popup->GetComponent<YookassaEmailRegistrationUI>() : nullptr;
    // Null here covers a missing config, a config without the popup, a popup that was not shown
    // and one lacking the component. Each ends the purchase through completePurchase with no
    // purchase.
    if (!ui) {
        Log::Error("[Yookassa] The e-mail popup is missing; the purchase cannot go on");
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    const Ref<YookassaPurchaser> self = this;
    const Ref<IHandler> handler = _purchases;
    ui->Init([handler](const std::string& email,
                       std::function<void(bool)> result) { handler->RegisterEmail(email, std::move(result)); },
             [self, product, payload, tier, completePurchase, id](bool registered) {
                 if (registered) {
                     Analytics::SendEvent("PurchaseCashEmailCompleted", Json::MakeObject({{"Id", id}}));
                     // Goes straight to DoCompletePurchase and not back to Buy, because
                     // BeginPurchase has already accepted this purchase.
                     RoutineHelper::LaunchRoutine(self->DoCompletePurchase(product, payload, tier, completePurchase));
                     return;
                 }
                 Analytics::SendEvent("PurchaseCashEmailPopupCancel", Json::MakeObject({{"Id", id}}));
                 if (completePurchase) {
                     completePurchase(nullptr);
                 }
             });
}

Routine YookassaPurchaser::DoCompletePurchase(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                              Purchaser::CompletePurchase completePurchase) {
    const Ref<YookassaPurchaser> self = this;
    const std::string id = product ? product->Id() : std::string();
    const std::string productText =
        product ? GetProductDescription(*product) : Localized("default_product_description");
    int32_t vatCode = _purchases->ReceiptVatCode();
    // Codes below 1 count as not set.
    if (vatCode < 1) {
        vatCode = DefaultVatCode;
    }
    Purchaser::NotifyPurchaseStarted();
    const std::string email = _purchases->Email();
    const std::string description = Localized("purchase_product_description", productText, email);
    const Json request = BuildRequest(tier, id, description, email, vatCode);
    // The transaction id stays empty until the service has answered with one.
    Purchaser::PendingPurchase pending{id, "", payload, 0, StoreName};
    Analytics::SendEvent("PurchaseCashCreate", Json::MakeObject({{"Id", id}, {"VatCode", vatCode}}));
    engine::HttpRequest create = ApiRequest("POST", "/v3/payments", OrderIds::NewGuid(true));
    create.Body = request.Dump();
    create.Headers.emplace_back("Content-Type", "application/json");
    // The slot is shared between the routine and the callback, so it outlives whichever ends
    // first. The routine looks at it every frame and goes on once it holds an answer.
    const auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Http::Send(create, [answer](const engine::HttpResponse& response) { *answer = response; });
    co_yield Wait::FramesUntil([answer] { return answer->has_value(); });
    const engine::HttpResponse response = **answer;
    if (!Succeeded(response)) {
        self->OnCreateFailed(response, request, product, payload, tier, completePurchase);
        co_return;
    }
    const std::optional<PurchaseResponse> reply = PurchaseResponse::Parse(response.Text);
    // A payment without an id could not be polled or found again, so it ends as Unknown and is not
    // recorded as pending.
    if (!reply || reply->Id.empty()) {
        Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::Unknown);
        if (completePurchase) {
            completePurchase(nullptr);
        }
        co_return;
    }
    // The order is recorded before the browser opens, so that CheckPendingPurchases can take it up
    // if this routine does not reach its end.
    pending.TransactionId = reply->Id;
    _purchases->StartPurchase(pending);
    // A live payment is followed here alone: a background check that starts meanwhile leaves it.
    _checking.Add(reply->Id);
    Analytics::SendEvent("PurchaseCashCreateCompleted", Json::MakeObject({{"transactionId", reply->Id}, {"Id", id}}));
    co_yield NextFrame;
    co_yield NextFrame;
    // The address comes from a reply: only a web page may open, never another kind of address.
    if (reply->ConfirmationUrl.starts_with("https://") || reply->ConfirmationUrl.starts_with("http://")) {
        Browser::OpenUrl(reply->ConfirmationUrl);
    } else {
        Log::Warning("[Yookassa] The confirmation address is not a web address; not opened");
    }
    // The first true offers the cancel button and also marks the check as live; the second has the
    // check report its own start.
    co_yield CheckPurchaseStatus(pending, completePurchase, true, true);
}

void YookassaPurchaser::OnCreateFailed(const engine::HttpResponse& response, const Json&,
                                       const Ref<IPurchaseProduct>& product, const std::string& payload, int32_t tier,
                                       const Purchaser::CompletePurchase& completePurchase) {
    const std::string id = product ? product->Id() : std::string();
    // The e-mail and the request body stay out of analytics: both carry the player's address.
    Analytics::SendEvent("PurchaseCashCreateFailed",
                         Json::MakeObject({{"ErrorText", response.Text}, {"Error", response.Error}, {"Id", id}}));
    Log::Error("[Yookassa] Creating the payment failed: " + response.Error + " " + response.Text);
    // Every 400 is handled as a wrong e-mail, and so is any other failure whose text names the
    // receipt's e-mail field.
    if (response.Status == 400 || response.Text.find("receipt.customer.email") != std::string::npos) {
        Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::WrongEmail);
        // The stored address must be cleared before Buy runs again, or Buy would skip the popup
        // and post the same address once more. completePurchase is not called on this path; it
        // travels on with the new Buy, which starts whatever RegisterEmail answers.
        _purchases->SetEmail("");
        const Ref<YookassaPurchaser> self = this;
        _purchases->RegisterEmail("", [self, product, payload, tier, completePurchase](bool) {
            self->Buy(product, payload, tier, completePurchase);
        });
        return;
    }
    Purchaser::NotifyPurchaseCompleted(nullptr, PurchaseErrorCode::NetworkError);
    ShowNoInternet();
    if (completePurchase) {
        completePurchase(nullptr);
    }
}

// Polls one payment until its status is something other than "pending", the allowed failures run
// out, the player cancels or the service answers 404. Whatever the reason, the result goes to
// FinishCheck, so the caller learns the outcome only through completePurchase.
Routine YookassaPurchaser::CheckPurchaseStatus(Purchaser::PendingPurchase pending,
                                               Purchaser::CompletePurchase completePurchase, bool showCancel,
                                               bool sendStartEvent) {
    const Ref<YookassaPurchaser> self = this;
    const Ref<YookassaConfig> config = Config() ? Config() : New<YookassaConfig>();
    // Kept apart from showCancel, which is switched off once the button has been offered, while
    // the end of the routine still needs to know which kind of check this is.
    const bool live = showCancel;
    // Shared with the cancel offer, which can set it while this routine is waiting.
    const auto cancel = std::make_shared<bool>(false);
    StatusCheck check{pending, completePurchase, config->RequestStatusFailedAttemps};
    const std::string idempotenceKey = OrderIds::NewGuid(true);
    // A live check polls at the configured pause, a background one at a fixed 5.
    const float pause = live ? static_cast<float>(config->RequestStatusTimeout) : 5.0f;
    const double startTime = Time::UnscaledNow();
    if (sendStartEvent) {
        Analytics::SendEvent("PurchaseCashCheckStatusStart", WebOrderChecks::OrderParameters(pending));
    }
    std::string prevStatus;
    bool failureSent = false;
    // With an attempt count below 1 from the start, no request is sent and FinishCheck reports the
    // limit as reached.
    while (!(check.Reply && check.Reply->Status != "pending") && check.Attemps >= 1 && !*cancel && !check.NotFound) {
        const engine::HttpRequest status =
            ApiRequest("GET", "/v3/payments/" + engine::Http::Escape(pending.TransactionId), idempotenceKey);
        const auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
        engine::Http::Send(status, [answer](const engine::HttpResponse& response) { *answer = response; });
        co_yield Wait::FramesUntil([answer] { return answer->has_value(); });
        const engine::HttpResponse& response = **answer;
        if (Succeeded(response)) {
            const std::optional<PurchaseResponse> reply = PurchaseResponse::Parse(response.Text);
            // Only a change of status is stored and reported: the answers "pending", "pending",
            // "succeeded" send two events, not three.
            if (reply && reply->Status != prevStatus) {
                prevStatus = reply->Status;
                check.Reply = reply;
                Json parameters = WebOrderChecks::OrderParameters(pending);
                parameters.Set("Status", reply->Status);
                Analytics::SendEvent("PurchaseCashCheckStatusCompleted", parameters);
            }
            // Leaves before the pause below, so a settled payment is finished at once.
            if (reply && reply->Status != "pending") {
                break;
            }
        } else {
            // Analytics gets the first failure of a check only; the log gets each one.
            if (!failureSent) {
                failureSent = true;
                Json parameters = WebOrderChecks::OrderParameters(pending);
                parameters.Set("Error", response.Error);
                parameters.Set("ErrorText", response.Text);
                Analytics::SendEvent("PurchaseCashCheckStatusFailed", parameters);
            }
            Log::Error("[Yookassa] The payment status request failed: " + response.Error);
            // The service does not know this payment, so asking again is pointless: the pending
            // order is dropped and no attempt is used up.
            if (response.Status == 404) {
                _purchases->CancelPurchase(pending.TransactionId);
                check.NotFound = true;
                break;
            }
            // With 3 attempts, failures on the second, fifth and ninth polls bring the count to 0,
            // even though the polls between them succeeded; the loop then ends after one more
            // pause.
            check.Attemps -= 1;
            if (check.Attemps < 1) {
                ShowNoInternet();
            }
        }
        co_yield Wait::Realtime(pause);
        const double elapsed = Time::UnscaledNow() - startTime;
        // Looked at only after a pause, so the offer comes at the first poll past the limit. With
        // a pause of 3 and a limit of 10, leaving aside the time requests take, that is at 12,
        // after the fourth poll.
        if (live && showCancel && !*cancel && elapsed > config->TimeToShowCancelButton) {
            showCancel = false;
            WebOrderChecks::OfferCancel(pending, cancel);
        }
    }
    check.Cancelled = *cancel;
    // A background check's id is removed by the callback from BackgroundCompletion instead.
    if (live) {
        self->_checking.Remove(pending.TransactionId);
    }
    self->FinishCheck(check);
}

void YookassaPurchaser::FinishCheck(const StatusCheck& check) {
    const Purchaser::PendingPurchase& pending = check.Pending;
    // Running out of attempts is only reported here; the code below still ends the order, with
    // FailureCode told of the limit.
    if (check.Attemps < 1) {
        Analytics::SendEvent("PurchaseCashAttempsLimit", WebOrderChecks::OrderParameters(pending));
        Log::Error("To many failed status requests");
    }
    // With no stored reply the status is empty, matches neither word below and so counts as a
    // failure.
    const std::string status = check.Reply ? check.Reply->Status : std::string();
    if (status == "canceled") {
        EndCancelledOrder(pending, check.CompletePurchase);
        return;
    }
    Ref<Purchaser::Purchase> purchase;
    PurchaseErrorCode code = PurchaseErrorCode::None;
    // The status is tested before the cancel flag, so a payment that succeeded still counts as
    // paid when the player cancelled during the last request.
    if (status == "succeeded") {
        const PurchaseResponse& reply = *check.Reply;
        purchase = New<Purchaser::Purchase>();
        purchase->Id = reply.ProductId;
        purchase->Tier = reply.Tier;
        purchase->StoreId = std::to_string(reply.Tier);
        purchase->TransactionId = reply.Id;
        // The payload was not read from the reply, so it comes from the pending order.
        purchase->Payload = pending.Payload;
        purchase->Store = StoreName;
        ReportPaidOrder(*purchase, pending);
    } else {
        // A player's own cancel is not reported as a failed purchase.
        if (!check.Cancelled) {
            Json parameters = Json::MakeObject({{"Id", pending.Id}});
            // An empty Json value, not empty text, shows that no status was ever stored.
            parameters.Set("Status", check.Reply ? Json(status) : Json());
            parameters.Set("RFM_segment", _purchases->RFMSegment());
            Analytics::SendEvent("PurchaseCashFailed", parameters);
        }
        code = FailureCode(check.Cancelled, check.NotFound, check.Attemps < 1);
    }
    EndOrder(purchase, code, check.CompletePurchase);
}

void YookassaPurchaser::CheckPendingPurchases(Callback onCompleted) {
    const std::vector<Purchaser::PendingPurchase> batch = UnfollowedOrders(IsYookassaPending);
    // With nothing to check, the callback runs at once, so the caller's chain goes on.
    if (batch.empty()) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // The result is passed to each check as sendStartEvent, so it decides whether the checks also
    // report their starts one by one.
    const bool reportedAlone = WebOrderChecks::ReportBatch(batch);
    // The next provider is asked once, when the first of these checks ends.
    const auto done = std::make_shared<Callback>(std::move(onCompleted));
    for (const Purchaser::PendingPurchase& entry : batch) {
        // Added before the routine is launched, so another call that comes while it runs does not
        // follow the same order twice.
        _checking.Add(entry.TransactionId);
        Log::Info("Try complete purchase " + entry.TransactionId);
        RoutineHelper::LaunchRoutine(
            CheckPurchaseStatus(entry, BackgroundCompletion(entry.TransactionId, done), false, reportedAlone));
    }
}

Purchaser::CompletePurchase YookassaPurchaser::BackgroundCompletion(const std::string& transactionId,
                                                                    const std::shared_ptr<Callback>& done) {
    const Ref<YookassaPurchaser> self = this;
    // A paid payment is queued, not granted here.
    return [self, transactionId, done](const Ref<Purchaser::Purchase>&) {
        // From here on the order may be picked up again by a later call if it is still pending.
        self->_checking.Remove(transactionId);
        if (*done) {
            RoutineHelper::InvokeWithFrameDelay(std::move(*done));
            *done = {};
        }
        return false;
    };
}
}
