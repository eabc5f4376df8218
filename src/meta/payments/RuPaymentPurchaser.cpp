/*
 * Acts as a purchase back-end that picks one payment provider for the player and forwards each
 * call to it. ResolveActive makes the choice: the recorded provider or a first assignment, then
 * migrations, then a fallback if the result cannot serve. The choice is made anew on each call, so
 * a provider switched off by the server is left at the next one. Providers are created on demand,
 * kept, and share one handler, through which the router reads and writes the player's assignment.
 */
#include "meta/payments/RuPaymentPurchaser.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "meta/analytics/Analytics.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/payments/RuPaymentConfig.h"
#include "meta/payments/RuStorePurchaser.h"
#include "meta/payments/XsollaSdkPurchaser.h"
#include "meta/payments/YookassaPurchaser.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "presentation/widgets/InputBlockerUI.h"

#include <algorithm>

namespace game {

namespace {

// The standard parameters of 32-bit FNV-1a. Other values would give players new buckets and so
// change provider draws and migration shares.
constexpr uint32_t FnvOffsetBasis = 2166136261u;
constexpr uint32_t FnvPrime = 16777619u;

/// The UTF-16 code units of a UTF-8 text; a broken sequence counts as the replacement character.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t point : engine::Text::Decode(text)) {
        // Points beyond 16 bits become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
        // upper bits give 0xD83D and lower ten bits 0xDE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
    }
    return units;
}

}

RuPaymentPurchaser::RuPaymentPurchaser(Ref<PurchaseHandler> handler) : _handler(std::move(handler)) {}

uint32_t RuPaymentPurchaser::Fnv1a(std::string_view utf8) {
    uint32_t hash = FnvOffsetBasis;
    // Mixes in a whole UTF-16 unit per step, not a byte. ASCII text hashes as in the bytewise
    // form, but other text does not. The product wraps modulo 2^32, as unsigned arithmetic
    // defines.
    for (char16_t unit : ToUtf16(utf8)) {
        hash ^= static_cast<uint32_t>(unit);
        hash *= FnvPrime;
    }
    return hash;
}

uint32_t RuPaymentPurchaser::GetBucket(std::string_view label) const {
    // The label keeps the draws apart: a player has one bucket for the first assignment and
    // another for each migration id, and each stays the same for as long as the player id does.
    return Fnv1a(_handler->PlayerId() + ":" + std::string(label));
}

RuPaymentProvider RuPaymentPurchaser::AssignProvider(const RuPaymentConfig* config) {
    if (!config) {
        return RuPaymentProvider::Yookassa;
    }
    if (_handler->IsNewPlayer()) {
        return config->PickForNewPlayer(GetBucket(NewPlayerLabel));
    }
    return config->Existing();
}

RuPaymentProvider RuPaymentPurchaser::ResolveAssigned(const RuPaymentConfig* config) {
    // Without a profile there is no record to read or write, so the default is returned unrecorded
    // and no migration is tried.
    if (!PurchaseHandler::Profile()) {
        return config ? config->Existing() : RuPaymentProvider::Yookassa;
    }
    RuPaymentProvider provider = _handler->RuProvider();
    if (provider == RuPaymentProvider::None) {
        provider = AssignProvider(config);
        // Recorded before the migrations run, so the draw is not repeated and later changes to the
        // weights do not move a player who already has a provider.
        _handler->SetRuProvider(provider);
    }
    return ApplyMigrations(config, provider);
}

RuPaymentProvider RuPaymentPurchaser::ApplyMigrations(const RuPaymentConfig* config, RuPaymentProvider provider) {
    if (!config) {
        return provider;
    }
    // The provider changes inside the loop, so list order matters. Yookassa to Xsolla followed by
    // Xsolla to RuStore can move a player twice in one pass; listed the other way round, the
    // second move waits for the next call.
    for (const RuPaymentConfig::Migration& migration : config->Migrations) {
        // Percent below 1 must be ruled out here, because the cast to unsigned below would turn a
        // negative share into a huge one and move everyone.
        const bool skipped = !migration.Enabled || !migration.IsValid() || migration.From != provider ||
                             migration.Percent < 1 || _handler->IsRuMigrationApplied(migration.Id) ||
                             (migration.PayersOnly && !_handler->IsPayer());
        if (skipped) {
            continue;
        }
        // The remainder runs from 0 to 99, so 30 percent takes 0 to 29 and 100 takes everyone. A
        // player's number is fixed per migration id, so raising 30 to 50 keeps those already
        // chosen and adds 30 to 49.
        if (GetBucket(migration.Id) % 100 < static_cast<uint32_t>(migration.Percent)) {
            provider = migration.To;
            // Passing the id along with the provider marks the migration as applied, which the
            // check above relies on to move a player once.
            _handler->SetRuProvider(provider, migration.Id);
        }
    }
    return provider;
}

bool RuPaymentPurchaser::IsUsable(RuPaymentProvider provider) {
    if (provider == RuPaymentProvider::None) {
        return false;
    }
    if (MaintenanceHandler::IsFeatureDisabled(RuPaymentProviders::Name(provider))) {
        return false;
    }
    if (provider != RuPaymentProvider::RuStore) {
        // Asking creates the provider if it does not exist yet.
        return GetProvider(provider) != nullptr;
    }
    // Tested before RuStore(), which would create the store's provider even on a platform that
    // cannot run it.
    if (!RuStorePurchaser::IsSupported()) {
        return false;
    }
    const Ref<RuStorePurchaser> store = RuStore();
    // A store still starting counts as usable; otherwise its players would be sent to a fallback
    // during start-up. Buy waits for the start to finish.
    return store && (store->IsInitializing() || store->IsAvailable());
}

RuPaymentProvider RuPaymentPurchaser::ResolveActive() {
    const RuPaymentConfig* config = _handler->RuPaymentConfig();
    const RuPaymentProvider assigned = ResolveAssigned(config);
    if (IsUsable(assigned)) {
        return assigned;
    }
    if (config) {
        for (RuPaymentProvider entry : config->Fallback) {
            // The assigned provider has just failed the same test, so it is passed over in the
            // list.
            if (entry != assigned && IsUsable(entry)) {
                NotifyFallback(assigned, entry);
                return entry;
            }
        }
    }
    // The last resort is returned without a usability test, so ResolveActive never answers None.
    NotifyFallback(assigned, RuPaymentProvider::Yookassa);
    return RuPaymentProvider::Yookassa;
}

void RuPaymentPurchaser::NotifyFallback(RuPaymentProvider assigned, RuPaymentProvider active) {
    // Prices and names resolve the provider on every query, so a repeat of the last reported pair
    // is dropped to keep the log and analytics from filling up. The two are equal when Yookassa is
    // itself the unusable one and also the last resort.
    if (assigned == active || (assigned == LastFallbackFrom && active == LastFallbackTo)) {
        return;
    }
    LastFallbackFrom = assigned;
    LastFallbackTo = active;
    const std::string assignedName = RuPaymentProviders::Name(assigned);
    const std::string activeName = RuPaymentProviders::Name(active);
    Log::Warning("[RuPayment] " + assignedName + " недоступна, платим через " + activeName + ". " +
                 DescribeUnavailable(assigned));
    Analytics::SendTechEvent("RuPaymentFallback",
                             Json::MakeObject({{"Assigned", assignedName}, {"Active", activeName}}));
}

std::string RuPaymentPurchaser::DescribeUnavailable(RuPaymentProvider provider) {
    // Tests in the order of IsUsable, so the reason given is that of the first test that failed.
    if (MaintenanceHandler::IsFeatureDisabled(RuPaymentProviders::Name(provider))) {
        return "Отключена с сервера (DisabledFeatures)";
    }
    if (provider != RuPaymentProvider::RuStore) {
        return {};
    }
    if (!RuStorePurchaser::IsSupported()) {
        return "Платформа не поддерживается (нужен Android-девайс)";
    }
    const Ref<RuStorePurchaser> store = RuStore();
    return store ? store->StateDescription() : std::string();
}

Ref<Purchaser::IImplementation> RuPaymentPurchaser::GetProvider(RuPaymentProvider provider) {
    // None is served by Yookassa, under the same map key, so the two share one instance.
    if (provider == RuPaymentProvider::None) {
        provider = RuPaymentProvider::Yookassa;
    }
    auto found = _providers.find(provider);
    if (found != _providers.end()) {
        return found->second;
    }
    Ref<Purchaser::IImplementation> created = CreateProvider(provider);
    // A failed creation is not kept, so the next call tries again.
    if (created) {
        _providers[provider] = created;
    }
    return created;
}

Ref<Purchaser::IImplementation> RuPaymentPurchaser::CreateProvider(RuPaymentProvider provider) {
    if (provider == RuPaymentProvider::Xsolla) {
        return New<XsollaSdkPurchaser>(_handler);
    }
    if (provider == RuPaymentProvider::RuStore) {
        return New<RuStorePurchaser>(_handler);
    }
    // Takes every value other than Xsolla and RuStore, undefined numbers included.
    return New<YookassaPurchaser>(_handler);
}

Ref<RuStorePurchaser> RuPaymentPurchaser::RuStore() {
    return Ref<RuStorePurchaser>(dynamic_cast<RuStorePurchaser*>(GetProvider(RuPaymentProvider::RuStore).Get()));
}

bool RuPaymentPurchaser::HasRuStorePending() {
    // Goes by the store name in the recorded purchases, so an open order is found even when the
    // store's provider has not been created in this run.
    const std::vector<Purchaser::PendingPurchase> pending = _handler->GetPendingPurchases();
    return std::ranges::any_of(
        pending, [](const Purchaser::PendingPurchase& entry) { return entry.Store == RuStorePurchaser::StoreName; });
}

Ref<Purchaser::IImplementation> RuPaymentPurchaser::Active() {
    return GetProvider(ResolveActive());
}

std::string RuPaymentPurchaser::Name() const {
    // Not a plain read: resolving can create a provider, record an assignment or report a
    // fallback, hence the cast away from const.
    const Ref<Purchaser::IImplementation> active = const_cast<RuPaymentPurchaser*>(this)->Active();
    return active ? active->Name() : std::string();
}

bool RuPaymentPurchaser::IsInitializing() const {
    const Ref<Purchaser::IImplementation> active = const_cast<RuPaymentPurchaser*>(this)->Active();
    return active && active->IsInitializing();
}

std::string RuPaymentPurchaser::GetPrice(int32_t tier) {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->GetPrice(tier) : std::string();
}

std::string RuPaymentPurchaser::GetPriceSum(int32_t tier) {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->GetPriceSum(tier) : std::string();
}

double RuPaymentPurchaser::GetPriceValue(int32_t tier) {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->GetPriceValue(tier) : 0;
}

std::string RuPaymentPurchaser::GetIsoCurrencyCode() {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->GetIsoCurrencyCode() : std::string();
}

std::string RuPaymentPurchaser::TermsUrl() {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->TermsUrl() : std::string();
}

std::string RuPaymentPurchaser::PrivacyUrl() {
    const Ref<Purchaser::IImplementation> active = Active();
    return active ? active->PrivacyUrl() : std::string();
}

Ref<IPurchaseProduct> RuPaymentPurchaser::GetProduct(const Purchaser::ProductPredicate& predicate) {
    const Ref<Purchaser::IImplementation> active = Active();
    // Products come from the handler as well, so a lookup still works without a provider.
    return active ? active->GetProduct(predicate) : _handler->Get(predicate);
}

void RuPaymentPurchaser::Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                             Purchaser::CompletePurchase completePurchase) {
    // The cast gives null for any other provider, which needs no wait here and buys at once.
    const Ref<RuStorePurchaser> store = Ref<RuStorePurchaser>(dynamic_cast<RuStorePurchaser*>(Active().Get()));
    if (!store || !store->IsInitializing()) {
        BuyWithActive(std::move(product), std::move(payload), tier, std::move(completePurchase));
        return;
    }
    // The store is still starting: wait for it with input blocked, then buy from whoever serves by then.
    InputBlockerUI::Show();
    // Held by the completion callback, so the router outlives the wait even if it is replaced as
    // the back-end meanwhile.
    const Ref<RuPaymentPurchaser> self = this;
    RoutineHelper::LaunchRoutineWithCompletion(store->WaitInitialized({}),
                                               [self, product, payload, tier, completePurchase] {
                                                   // Pairs with the Show above and comes before the
                                                   // purchase, so input is free again for whatever the
                                                   // provider opens.
                                                   InputBlockerUI::Hide();
                                                   self->BuyWithActive(product, payload, tier, completePurchase);
                                               });
}

void RuPaymentPurchaser::BuyWithActive(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                                       Purchaser::CompletePurchase completePurchase) {
    // Resolved once for both the log line and the purchase, so they name the same provider.
    const RuPaymentProvider provider = ResolveActive();
    Log::Info(Format("[RuPayment] Buy {0} tier={1} -> {2}", product ? product->Id() : std::string(), tier,
                     RuPaymentProviders::Name(provider)));
    const Ref<Purchaser::IImplementation> active = GetProvider(provider);
    if (!active) {
        Log::Error("[RuPayment] No payment provider can serve this purchase");
        // Keeps the promise that the caller hears exactly once. No start was announced, so no
        // completion event is raised either.
        if (completePurchase) {
            completePurchase(nullptr);
        }
        return;
    }
    active->Buy(std::move(product), std::move(payload), tier, std::move(completePurchase));
}

void RuPaymentPurchaser::CheckPendingPurchases(Callback onCompleted) {
    const RuPaymentProvider active = ResolveActive();
    // Yookassa and Xsolla are asked whoever is active, since an order may be left from a provider
    // that has stopped serving the player. RuStore joins only when it is active or has an open
    // record, which avoids creating it just for this check.
    std::vector<RuPaymentProvider> providers{RuPaymentProvider::Yookassa, RuPaymentProvider::Xsolla};
    if (RuStorePurchaser::IsSupported() && (active == RuPaymentProvider::RuStore || HasRuStorePending())) {
        providers.push_back(RuPaymentProvider::RuStore);
    }
    CheckNext(providers, 0, std::move(onCompleted));
}

void RuPaymentPurchaser::CheckNext(std::vector<RuPaymentProvider> providers, size_t index, Callback onCompleted) {
    // Steps over providers that could not be created, so one of them does not stop the chain.
    while (index < providers.size() && !GetProvider(providers[index])) {
        index += 1;
    }
    if (index >= providers.size()) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    const Ref<RuPaymentPurchaser> self = this;
    const Ref<Purchaser::IImplementation> provider = GetProvider(providers[index]);
    // Each provider's completion starts the next, so the checks run one at a time and onCompleted
    // comes after the last: with two providers the index goes 0, 1, 2 and the call at 2 reports. A
    // provider that did not call back would hold up the rest. The list is captured by copy because
    // this call returns before a later completion.
    provider->CheckPendingPurchases(
        [self, providers, index, onCompleted] { self->CheckNext(providers, index + 1, onCompleted); });
}

}
