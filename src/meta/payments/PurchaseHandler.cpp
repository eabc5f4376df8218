/*
 * Lets the payment providers read and change the current player's purchase data and talk to the
 * game server. Plain getters and setters look the profile up when called and fall back to an empty
 * value, zero, false or no action while there is none. Validation and completion go through
 * WhenProfileReady instead, which postpones them until the game has booted. Both validation paths
 * refuse an empty receipt locally; otherwise they build a request, pass it to
 * SendValidationRequest and end in OnValidationResponse, which hands the caller an error text. A
 * completed purchase is recorded and saved, or queued, depending on its handled flag.
 */
#include "meta/payments/PurchaseHandler.h"

#include "meta/menu/UI.h"

#include "core/routines/RoutineHelper.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/RuPaymentConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/ShopMessages.h"

namespace game {

namespace {

// Given to the caller when a purchase is refused before the server is asked. It must not be empty,
// since an empty text means validated.
constexpr const char* InvalidPurchase = "InvalidPurchase";
// Marks the profile for refusals decided here; a suspicion raised by the server is stored under
// the server's own text.
constexpr const char* SuspectTag = "Purchases";
/// What a validation that never reached the server answers: the purchase stays unconfirmed and is validated again
/// by a later check, rather than granted unseen.
constexpr const char* ValidationUnreachable = "ValidationUnreachable";

// Fields shared by the events that report the outcome of a server validation. The "reciept" key is
// the one ValidatePurchase also sends, so the events can be matched on it.
Json ValidationParameters(const PurchaseVerificationRequest& request) {
    return Json::MakeObject(
        {{"reciept", request.ReceiptData}, {"productId", request.ProductId}, {"platform", request.Platform}});
}

}

PlayerProfile* PurchaseHandler::Profile() {
    return IGetCurrentPlayer::Profile().Get();
}

// Points into the current profile, so fetch it anew for each use rather than keep it across a wait
// or a server call.
PurchaseComponent* PurchaseHandler::Purchases() {
    PlayerProfile* profile = Profile();
    return profile ? &profile->Purchases() : nullptr;
}

bool PurchaseHandler::Inited() const {
    return Profile() != nullptr;
}

// Stricter than Inited, which asks only for a profile: deferred work also needs the game to have
// booted.
bool PurchaseHandler::ProfileReady() {
    return Game::Inited() && Profile() != nullptr;
}

std::string PurchaseHandler::PlayerId() {
    return Profile() ? Profile()->PlayfabId() : std::string();
}

std::string PurchaseHandler::RFMSegment() {
    return Purchases() ? Purchases()->RFMSegment() : std::string();
}

int32_t PurchaseHandler::PurchasesCount() {
    return Purchases() ? Purchases()->PurchasesCount() : 0;
}

// The clock is read through a static call, but the answer is still 0 until a profile is current.
int32_t PurchaseHandler::Timestamp() {
    return Profile() ? TimeComponent::TimestampWithUtcOffset() : 0;
}

std::string PurchaseHandler::Email() const {
    return Profile() ? Profile()->Prefs().Email() : std::string();
}

void PurchaseHandler::SetEmail(const std::string& email) {
    if (Profile()) {
        Profile()->Prefs().SetEmail(email);
    }
}

// With no profile nothing is registered and onCompleted is not called.
void PurchaseHandler::RegisterEmail(const std::string& email, std::function<void(bool)> onCompleted) {
    if (Profile()) {
        Profile()->Prefs().RegisterEmail(email, std::move(onCompleted));
    }
}

Handle<SceneObject> PurchaseHandler::ShowPopup(const Handle<SceneObject>& popupTemplate) {
    return UI::ShowPopup(popupTemplate);
}

// The code is resolved for the present moment, so the same configuration may give different codes
// at different times. 0 means there is no configuration to ask.
int32_t PurchaseHandler::ReceiptVatCode() const {
    const ::game::RuPaymentConfig* config = RuPaymentConfig();
    return config ? config->YookassaVat.Resolve(TimeComponent::TimestampWithUtcOffset()) : 0;
}

// The type is written with its namespace because this method has the same name and hides the class
// inside PurchaseHandler.
const ::game::RuPaymentConfig* PurchaseHandler::RuPaymentConfig() const {
    return Purchases() ? Purchases()->RuPaymentConfig() : nullptr;
}

RuPaymentProvider PurchaseHandler::RuProvider() const {
    return Purchases() ? Purchases()->RuProvider() : RuPaymentProvider::None;
}

bool PurchaseHandler::IsPayer() const {
    return Purchases() && Purchases()->IsPayer();
}

bool PurchaseHandler::IsRuMigrationApplied(const std::string& id) const {
    return Purchases() && Purchases()->IsRuPaymentMigrationApplied(id);
}

void PurchaseHandler::SetRuProvider(RuPaymentProvider provider, const std::string& migrationId) {
    if (Purchases()) {
        Purchases()->SetRuPaymentProvider(provider, migrationId);
    }
}

// True only while the profile counts zero days in game; with no profile the answer is false, not
// "new".
bool PurchaseHandler::IsNewPlayer() const {
    return Profile() && Profile()->Time().DaysInGame() == 0;
}

std::vector<Ref<IPurchaseProduct>> PurchaseHandler::GetPurchaseProducts() const {
    return Profile() ? Profile()->GetPurchaseProducts() : std::vector<Ref<IPurchaseProduct>>();
}

// Gives the first match in the profile's own product order, so a predicate that fits several
// products depends on that order. Null entries are skipped before the predicate sees them, and no
// match gives null.
Ref<IPurchaseProduct> PurchaseHandler::Get(const Purchaser::ProductPredicate& predicate) {
    for (const Ref<IPurchaseProduct>& product : GetPurchaseProducts()) {
        if (product && predicate(*product)) {
            return product;
        }
    }
    return nullptr;
}

std::vector<Purchaser::PendingPurchase> PurchaseHandler::GetPendingPurchases() {
    return Purchases() ? Purchases()->GetPendingPurchases() : std::vector<Purchaser::PendingPurchase>();
}

// Recording comes before saving, so that the written profile already holds the pending purchase.
// With no profile neither happens.
void PurchaseHandler::StartPurchase(const Purchaser::PendingPurchase& pending) {
    if (!Purchases()) {
        return;
    }
    Purchases()->StartPurchase(pending);
    SaveProfile();
}

// Asks the server first and records the purchase through the other overload only if the reply
// carries no error text. A profile must be current when this is called, as it does not wait for
// one.
void PurchaseHandler::StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) {
    PurchaseVerificationRequest request;
    request.InGameProductId = pending.Id;
    request.Payload = pending.Payload;
    request.TransactionId = pending.TransactionId;
    // The reply arrives later and calls a member function, so the callback carries its own Ref to
    // the handler.
    const Ref<PurchaseHandler> self = this;
    Profile()->Server().Requests().StartInApp(
        request, [self, pending, completed](const ValidatePurchaseResponse* reply, bool success) {
            // Only an error text stops the purchase. If no reply came at all, the text is empty,
            // so the purchase is recorded and goes on, and the failed call is merely reported
            // below.
            const std::string error = reply ? reply->Error : std::string();
            if (error.empty()) {
                self->StartPurchase(pending);
                // Success is announced two frames after the purchase was recorded and its save
                // requested, while a refusal is announced at once, inside the reply. Callers must
                // cope with both timings.
                RoutineHelper::InvokeWithFrameDelay([completed] { completed(true); }, 2);
            } else {
                completed(false);
            }
            // Covers more than refusals: a failed call without an error text is also sent, with
            // "Error" empty, although the purchase was allowed.
            if (!success || !error.empty()) {
                Analytics::SendEvent("PurchaseCashStartPurchaseServerFailed", Json::MakeObject({{"Error", error}}));
            }
        });
}

void PurchaseHandler::CancelPurchase(const std::string& transactionId) {
    if (Purchases()) {
        Purchases()->CancelPurchase(transactionId);
    }
}

void PurchaseHandler::RemovePendingPurchase(const std::string& transactionId) {
    if (Purchases()) {
        Purchases()->RemovePendingPurchase(transactionId);
    }
}

bool PurchaseHandler::IsPurchaseCompleted(const std::string& transactionId) const {
    return Purchases() && Purchases()->IsPurchaseCompleted(transactionId);
}

void PurchaseHandler::SaveProfile() {
    if (Profile()) {
        PlayerProfileSaver::Save(&Profile()->Save(), false);
    }
}

// Runs the action before returning if the profile is ready, else leaves it to a routine that
// waits. Callers must therefore expect their callbacks to run either during the call or much
// later, and actions must capture by value whatever they use.
void PurchaseHandler::WhenProfileReady(Callback action) {
    if (ProfileReady()) {
        action();
        return;
    }
    RoutineHelper::WaitActionComplete([] { return ProfileReady(); }, std::move(action));
}

// The request and callback are copied into the action because it may outlive this call, and the
// profile is looked up only when the action runs.
void PurchaseHandler::CreateXsollaToken(const XsollaTokenRequest& request, XsollaTokenCallback callback) {
    WhenProfileReady([request, callback] {
        Profile()->Server().Requests().CreateXsollaToken<XsollaTokenResponse>(request, callback);
    });
}

void PurchaseHandler::GetXsollaStatus(const XsollaStatusRequest& request, XsollaStatusCallback callback) {
    WhenProfileReady([request, callback] {
        Profile()->Server().Requests().GetXsollaStatus<XsollaStatusResponse>(request, callback);
    });
}

// Checks the local verdict and the receipt, then asks the server. The valid flag can only refuse a
// purchase: true still leads to the server's validation.
void PurchaseHandler::ValidatePurchase(const StoreDelivery& product, const Purchaser::PendingPurchase* pending,
                                       bool valid, OnValidated onValidated) {
    // The caller's pointer may no longer be good by the time the action runs, so the record is
    // copied now. An empty optional stands for a null pointer.
    std::optional<Purchaser::PendingPurchase> pendingCopy;
    if (pending) {
        pendingCopy = *pending;
    }
    WhenProfileReady([product, pendingCopy, valid, onValidated] {
        // A purchase that fails here never reaches the server: the profile is marked as suspect
        // and the caller hears InvalidPurchase.
        if (!valid || product.Receipt.empty()) {
            Analytics::SendEvent("PurchaseCashValidateInvalid",
                                 Json::MakeObject({{"product", product.ProductId}, {"reciept", product.Receipt}}));
            // No null check is needed inside the action, since WhenProfileReady has just seen a
            // current profile.
            Profile()->Prefs().AddSuspect(SuspectTag);
            onValidated(InvalidPurchase);
            return;
        }
        Analytics::SendEvent("PurchaseCashServerValidateStarted", Json::MakeObject({{"reciept", product.Receipt}}));
        PurchaseVerificationRequest request;
        request.ProductId = product.ProductId;
        request.TransactionId = product.TransactionId;
        // Without a pending record the in-game id and payload keep their defaults; a StoreDelivery
        // is used here only for its product, transaction and receipt.
        if (pendingCopy) {
            request.InGameProductId = pendingCopy->Id;
            request.Payload = pendingCopy->Payload;
        }
        request.ReceiptData = product.Receipt;
        // Whatever is not Android is announced as the Apple store, so another platform would need
        // its own case.
        request.Platform = PlatformStorePurchaser::IsAndroid() ? "GooglePlay" : "AppleAppStore";
        SendValidationRequest(request, onValidated);
    });
}

// Only two results matter: Ru switches the servers to the RU region, and PlatformStore may undo an
// RU proxy left active. Any other result leaves the region as it is.
void PurchaseHandler::OnInitialized(PlatformStorePurchaser::InitResult result) {
    if (result == PlatformStorePurchaser::InitResult::Ru) {
        ServerRegistry::ApplyRegion("RU");
        return;
    }
    if (result != PlatformStorePurchaser::InitResult::PlatformStore) {
        return;
    }
    const std::string country = CheckAgreements::Country.Value();
    const std::optional<ServerConnectionConfig::RegionalProxy> proxy = ServerRegistry::ActiveRegionalProxy();
    // The proxy goes only when the country is known and differs from RU. With country "DE" and
    // proxy "RU" it is removed; with an empty country, or a proxy of another name, it stays.
    if (!country.empty() && country != "RU" && proxy && proxy->Name == "RU") {
        ServerRegistry::RemoveRegionalProxy();
    }
}

void PurchaseHandler::ValidateRuStorePurchase(const Ref<Purchaser::Purchase>& purchase,
                                              const Purchaser::PendingPurchase* pending, OnValidated onValidated) {
    ValidateExternalStorePurchase(purchase, pending, "RuStore", std::move(onValidated));
}

void PurchaseHandler::ValidateSamsungPurchase(const Ref<Purchaser::Purchase>& purchase,
                                              const Purchaser::PendingPurchase* pending, OnValidated onValidated) {
    ValidateExternalStorePurchase(purchase, pending, "Samsung", std::move(onValidated));
}

void PurchaseHandler::ValidateHuaweiPurchase(const Ref<Purchaser::Purchase>& purchase,
                                             const Purchaser::PendingPurchase* pending, OnValidated onValidated) {
    ValidateExternalStorePurchase(purchase, pending, "Huawei", std::move(onValidated));
}

// Shared by the RuStore, Samsung and Huawei entry points, which differ only in the store name that
// becomes the request's platform. Unlike ValidatePurchase it takes no local verdict, so a missing
// purchase or an empty receipt is the only local ground for refusal.
void PurchaseHandler::ValidateExternalStorePurchase(const Ref<Purchaser::Purchase>& purchase,
                                                    const Purchaser::PendingPurchase* pending,
                                                    const std::string& storeName, OnValidated onValidated) {
    std::optional<Purchaser::PendingPurchase> pendingCopy;
    if (pending) {
        pendingCopy = *pending;
    }
    WhenProfileReady([purchase, pendingCopy, storeName, onValidated] {
        if (!purchase || purchase->Reciept.empty()) {
            // The purchase itself may be null here, so its store id is read conditionally.
            Analytics::SendEvent("PurchaseCashValidateInvalid",
                                 Json::MakeObject({{"product", purchase ? purchase->StoreId : std::string()}}));
            Profile()->Prefs().AddSuspect(SuspectTag);
            onValidated(InvalidPurchase);
            return;
        }
        Analytics::SendEvent("PurchaseCashServerValidateStarted", Json::MakeObject({{"reciept", purchase->Reciept}}));
        // Id and payload are taken together from one source, so that they always describe the same
        // product. A pending record with an empty id is ignored altogether, even if it has a
        // payload, and the purchase's own pair is used.
        const bool pendingNamesIt = pendingCopy && !pendingCopy->Id.empty();
        PurchaseVerificationRequest request;
        request.ProductId = purchase->StoreId;
        // The transaction id comes from the store's purchase even when a pending record supplies
        // the id and payload.
        request.TransactionId = purchase->TransactionId;
        request.InGameProductId = pendingNamesIt ? pendingCopy->Id : purchase->Id;
        request.Payload = pendingNamesIt ? pendingCopy->Payload : purchase->Payload;
        request.ReceiptData = purchase->Reciept;
        request.Platform = storeName;
        SendValidationRequest(request, onValidated);
    });
}

// Must be called with a profile current, as both validation paths do from inside WhenProfileReady.
void PurchaseHandler::SendValidationRequest(const PurchaseVerificationRequest& request, OnValidated onValidated) {
    Profile()->Server().Requests().ValidateInApp(
        request, [request, onValidated](const ValidatePurchaseResponse* reply, bool success) {
            // The reply is only a pointer lent to this callback, while judging it may be
            // postponed, so it is copied. A reply that came with a failed call is dropped and
            // counts as no answer.
            std::optional<ValidatePurchaseResponse> answer;
            if (reply && success) {
                answer = *reply;
            }
            // Readiness is checked again because the profile may have changed while the request
            // was under way.
            WhenProfileReady([request, onValidated, answer] { OnValidationResponse(request, answer, onValidated); });
        });
}

// Sorts the outcome into three: no answer, a reply with neither error nor suspicion, and a reply
// with at least one of them. Each sends its own event and calls onValidated exactly once.
void PurchaseHandler::OnValidationResponse(const PurchaseVerificationRequest& request,
                                           const std::optional<ValidatePurchaseResponse>& answer,
                                           const OnValidated& onValidated) {
    Json parameters = ValidationParameters(request);
    if (!answer) {
        Analytics::SendEvent("PurchaseCashServerValidateError", parameters);
        onValidated(ValidationUnreachable);
        return;
    }
    if (answer->Suspect.empty() && answer->Error.empty()) {
        Analytics::SendEvent("PurchaseCashServerValidationCompleted", parameters);
        // Error is known to be empty here, which is how the caller learns that the purchase is
        // validated.
        onValidated(answer->Error);
        return;
    }
    // The suspicion goes to the profile and the event; the caller is given the Error text alone.
    if (!answer->Suspect.empty()) {
        Profile()->Prefs().AddSuspect(answer->Suspect);
    }
    parameters.Set("error", answer->Error);
    parameters.Set("suspect", answer->Suspect);
    Analytics::SendEvent("PurchaseCashServerValidationFailed", parameters);
    onValidated(answer->Error);
}

void PurchaseHandler::HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) {
    WhenProfileReady([purchase, handled] { AddCompletedPurchase(purchase, handled); });
}

// The purchase is queued before TryCompletePurchase runs, so that it is already among the
// candidates. A null purchase adds nothing, but the attempt on the queue is still made.
void PurchaseHandler::CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) {
    WhenProfileReady([purchase] {
        AddCompletedPurchase(purchase, false);
        Purchases()->TryCompletePurchase();
    });
}

// The reward is granted whether or not a callback was given; an empty onGranted is simply not
// called.
void PurchaseHandler::GrantPlayGamesReward(const std::string& storeId, const std::string& transactionId,
                                           std::function<void(bool granted)> onGranted) {
    WhenProfileReady([storeId, transactionId, onGranted] {
        const bool granted = Purchases()->GrantPlayGamesReward(storeId, transactionId);
        if (onGranted) {
            onGranted(granted);
        }
    });
}

void PurchaseHandler::AddCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) {
    if (!purchase || !Purchases()) {
        return;
    }
    // The transaction has to be added before the save, or the written profile would lack it and
    // the purchase could look unfinished on the next run.
    if (handled) {
        Purchases()->AddCompletedPurchaseTransaction(purchase);
        // Every live grant is on disk before anything else can end the run.
        PlayerProfileSaver::Save(&Profile()->Save(), false);
        return;
    }
    // Not handled yet, so it only joins the queue; this branch requests no save itself.
    Purchases()->QueueCompletedPurchase(purchase);
}

}
