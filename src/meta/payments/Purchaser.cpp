/*
 * Keeps the purchase facade's state in one struct: the back-end, its factory, three events and
 * four web-shop hooks. The accessors hand out references into it, so other code subscribes and
 * installs hooks directly. Buy and the two price texts try the web-shop hooks first and the
 * back-end second, while the other queries ask the back-end alone and have a fixed answer when
 * there is none. Back-ends report progress through the Notify functions, which raise the events
 * for subscribers such as the purchase screens.
 */
#include "meta/payments/Purchaser.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "meta/payments/IPurchaseProduct.h"

namespace game {

DESCRIBE(Purchaser::PendingPurchase) {
    FIELD(Id);
    FIELD(TransactionId);
    FIELD(Payload);
    FIELD(Timestamp);
    FIELD(Store);
    FIELD(Tier);
}

namespace {

struct FacadeState {
    Ref<Purchaser::IImplementation> Implementation;
    Purchaser::Factory RuPaymentFactory;
    Event<> OnPurchaseStarted;
    Event<const Ref<Purchaser::Purchase>&, PurchaseErrorCode> OnPurchaseCompleted;
    Event<const Callback&> OnPurchaseTimeout;
    Purchaser::TierCheck CanAffordWithXCoin;
    Purchaser::TierText FormatXCoinPrice;
    Purchaser::BuyWithBalance BuyWithXCoin;
    Purchaser::PendingCheck CheckPendingXCoinSpends;
};

FacadeState& State() {
    // Built on first use, which spares callers any dependence on the order of static
    // initialisation across files.
    static FacadeState state;
    return state;
}

// Overwrites the struct in place, so references taken from the accessors stay valid across a reset
// while what they refer to goes back to its defaults.
ON_RESET {
    State() = {};
}

/// The web-shop price text stands for exactly the tiers that the balance would pay.
bool ShowsXCoinPrice(int32_t tier) {
    const FacadeState& state = State();
    // Calling an empty std::function throws, so both hooks are tested before the tier is put to
    // the check.
    return state.CanAffordWithXCoin && state.FormatXCoinPrice && state.CanAffordWithXCoin(tier);
}

}

bool Purchaser::IImplementation::IsInitializing() const {
    // A back-end that does not override this counts as ready from the moment it is installed.
    return false;
}

std::string Purchaser::IImplementation::GetPriceSum(int32_t tier) {
    return GetPrice(tier);
}

Ref<Purchaser::IImplementation> Purchaser::Implementation() {
    return State().Implementation;
}

void Purchaser::SetImplementation(Ref<IImplementation> implementation, bool force) {
    // The first back-end stays unless force is set. Forcing a null one leaves the facade without a
    // back-end.
    if (State().Implementation && !force) {
        return;
    }
    State().Implementation = std::move(implementation);
}

Purchaser::Factory& Purchaser::RuPaymentFactory() {
    return State().RuPaymentFactory;
}

Event<>& Purchaser::OnPurchaseStarted() {
    return State().OnPurchaseStarted;
}

Event<const Ref<Purchaser::Purchase>&, PurchaseErrorCode>& Purchaser::OnPurchaseCompleted() {
    return State().OnPurchaseCompleted;
}

Event<const Callback&>& Purchaser::OnPurchaseTimeout() {
    return State().OnPurchaseTimeout;
}

Purchaser::TierCheck& Purchaser::CanAffordWithXCoin() {
    return State().CanAffordWithXCoin;
}

Purchaser::TierText& Purchaser::FormatXCoinPrice() {
    return State().FormatXCoinPrice;
}

Purchaser::BuyWithBalance& Purchaser::BuyWithXCoin() {
    return State().BuyWithXCoin;
}

Purchaser::PendingCheck& Purchaser::CheckPendingXCoinSpends() {
    return State().CheckPendingXCoinSpends;
}

void Purchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                    CompletePurchase completePurchase) {
    // When the balance can pay, the back-end is not asked at all, and the duty to call
    // completePurchase passes to the hook. No event is raised here; that is left to whoever
    // carries out the purchase.
    if (CanBuyWithXCoin(tier)) {
        State().BuyWithXCoin(std::move(product), std::move(payload), tier, std::move(completePurchase));
        return;
    }
    if (!State().Implementation) {
        // Start-up installs a back-end before any profile exists; should one be missing, the caller still hears once.
        Log::Error("A purchase was asked for before any purchase back-end was installed");
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    State().Implementation->Buy(std::move(product), std::move(payload), tier, std::move(completePurchase));
}

bool Purchaser::CanBuyWithXCoin(int32_t tier) {
    const FacadeState& state = State();
    // Asked afresh on each call, and Buy asks again, so a true answer reserves nothing.
    return state.CanAffordWithXCoin && state.BuyWithXCoin && state.CanAffordWithXCoin(tier);
}

std::string Purchaser::GetPrice(int32_t tier) {
    if (ShowsXCoinPrice(tier)) {
        return State().FormatXCoinPrice(tier);
    }
    return State().Implementation ? State().Implementation->GetPrice(tier) : std::string();
}

std::string Purchaser::GetPriceSum(int32_t tier) {
    if (ShowsXCoinPrice(tier)) {
        return State().FormatXCoinPrice(tier);
    }
    return State().Implementation ? State().Implementation->GetPriceSum(tier) : std::string();
}

double Purchaser::GetPriceValue(int32_t tier) {
    // Text and figure can come from different sources for one tier: if the balance covers tier 3,
    // GetPrice gives the hook's text and this still gives the back-end's number.
    return State().Implementation ? State().Implementation->GetPriceValue(tier) : 0;
}

std::string Purchaser::GetIsoCurrencyCode() {
    return State().Implementation ? State().Implementation->GetIsoCurrencyCode() : std::string();
}

std::string Purchaser::GetStoreName() {
    return State().Implementation ? State().Implementation->Name() : std::string();
}

Ref<IPurchaseProduct> Purchaser::GetProduct(const ProductPredicate& predicate) {
    return State().Implementation ? State().Implementation->GetProduct(predicate) : nullptr;
}

void Purchaser::CheckPendingPurchases(Callback onCompleted) {
    // The hook takes no callback, so onCompleted speaks for the back-end's orders only and says
    // nothing about the balance's spends.
    if (State().CheckPendingXCoinSpends) {
        State().CheckPendingXCoinSpends();
    }
    if (State().Implementation) {
        State().Implementation->CheckPendingPurchases(std::move(onCompleted));
    }
}

std::string Purchaser::TermsUrl() {
    return State().Implementation ? State().Implementation->TermsUrl() : std::string();
}

std::string Purchaser::PrivacyUrl() {
    return State().Implementation ? State().Implementation->PrivacyUrl() : std::string();
}

bool Purchaser::IsInitializing() {
    // A missing back-end reads as one still starting, so a caller that waits on this goes on
    // waiting until one is installed.
    return !State().Implementation || State().Implementation->IsInitializing();
}

void Purchaser::NotifyPurchaseStarted() {
    State().OnPurchaseStarted.Raise();
}

void Purchaser::NotifyPurchaseCompleted(const Ref<Purchase>& purchase, PurchaseErrorCode errorCode) {
    // By the contract of IImplementation::Buy this comes before completePurchase, so subscribers
    // hear of the purchase before the caller has granted it.
    State().OnPurchaseCompleted.Raise(purchase, errorCode);
}

void Purchaser::NotifyPurchaseTimeout(const Callback& onCancel) {
    State().OnPurchaseTimeout.Raise(onCancel);
}

}
