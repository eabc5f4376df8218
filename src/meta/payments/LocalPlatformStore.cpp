/*
 * Stands in for a platform store on the local machine, with its currency, queued failures and
 * unconfirmed purchases kept in a JSON file. Initialize prices the products and delivers
 * unconfirmed purchases again; InitiatePurchase either fails with a queued reason or records a
 * purchase and delivers it to the listener. A purchase stays on record until
 * ConfirmPendingPurchase names its transaction. Methods that change the saved state load it first
 * and save it after, and listeners are answered after a frame delay, not inside the call.
 */
#include "meta/payments/LocalPlatformStore.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/LocalStoreFile.h"
#include "meta/payments/OrderIds.h"
#include "meta/payments/PurchaseTiers.h"

#include <filesystem>

namespace game {

namespace {

constexpr const char* StateFile = "platform_store.json";

Ref<PlatformStoreService> instance;

ON_RESET {
    instance = {};
}

using LocalStoreFile::TextOf;

// A name outside the table becomes Unknown, so a mistyped failure still fails the purchase.
// "InvalidReceipt" is not in the table because InitiatePurchase handles it earlier.
PurchaseFailureReason ReasonNamed(const std::string& name) {
    static const std::vector<std::pair<std::string, PurchaseFailureReason>> names = {
        {"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
        {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
        {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
        {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
        {"UserCancelled", PurchaseFailureReason::UserCancelled},
        {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
        {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
    };
    for (const auto& [text, reason] : names) {
        if (text == name) {
            return reason;
        }
    }
    return PurchaseFailureReason::Unknown;
}

}

// Made on first use, and again after a reset has dropped it. The result is a reference to the
// shared slot itself, so assigning to it replaces the store for later callers.
Ref<PlatformStoreService>& PlatformStoreService::Instance() {
    if (!instance) {
        const std::string folder = LocalRuStore::DefaultFolder();
        instance = New<LocalPlatformStore>(folder);
    }
    return instance;
}

// With an empty folder Load and Save do nothing, and the state lives in memory alone.
LocalPlatformStore::LocalPlatformStore(std::string folder) : _folder(std::move(folder)) {
    Load();
}

// For 4.99 this gives "$4.99" in USD, "4,99 €" in EUR and "4,99 RUB" in RUB.
std::string LocalPlatformStore::PriceText(double price, const std::string& currency) {
    if (currency == "USD") {
        return Format("${0:0.00}", price);
    }
    std::string number = Format("{0:0.00}", price);
    std::ranges::replace(number, '.', ',');
    return number + (currency == "EUR" ? " €" : " " + currency);
}

void LocalPlatformStore::Initialize(const std::vector<std::string>& productIds, Ref<IStoreListener> listener) {
    Load();
    _listener = listener;
    _products.clear();
    for (const std::string& id : productIds) {
        const int32_t tier = PurchaseTiers::TierFromProductId(id);
        // A negative tier is a number of cents, so -99 costs 0.99; a positive one costs a cent
        // less than its number, so 5 costs 4.99. The number is the same in every currency.
        const double price = tier < 0 ? -tier * 0.01 : tier - 0.01;
        _products.push_back({id, PriceText(price, _currency), price, _currency, true});
    }
    // A copy, because the listener may confirm a purchase while it is being delivered, which
    // erases from _unconfirmed during the loop. It also leaves out purchases started before the
    // delayed call runs; InitiatePurchase delivers those itself, so they do not arrive twice.
    const std::vector<StoreDelivery> redelivered = _unconfirmed;
    // The reference held by the callback keeps the store alive until the delayed call has run.
    const Ref<LocalPlatformStore> self = this;
    RoutineHelper::InvokeWithFrameDelay([self, target = listener, redelivered] {
        self->_initialized = true;
        if (!target) {
            return;
        }
        // The listener hears that the store is ready before it receives old purchases.
        target->OnInitialized();
        // Unconfirmed purchases come again, as the platform's store delivers them at every start.
        for (const StoreDelivery& delivery : redelivered) {
            target->ProcessPurchase(delivery);
        }
    });
}

void LocalPlatformStore::InitiatePurchase(const std::string& productId) {
    Load();
    // The answer goes to the listener that was set when the purchase began, even if Initialize
    // sets another before the delay is over.
    const Ref<IStoreListener> target = _listener;
    bool forged = false;
    // This entry does not refuse the purchase. It lets it through with "Forged" as the receipt's
    // store, which ValidateReceipt then rejects.
    if (!_failures.empty() && _failures.front() == "InvalidReceipt") {
        _failures.pop_front();
        forged = true;
    }
    if (!_failures.empty()) {
        const PurchaseFailureReason reason = ReasonNamed(_failures.front());
        _failures.pop_front();
        // Saved before the listener is told, so a failure already used does not come back when the
        // file is next loaded.
        Save();
        RoutineHelper::InvokeWithFrameDelay([target, productId, reason] {
            if (target) {
                target->OnPurchaseFailed(productId, reason, std::nullopt);
            }
        });
        return;
    }
    const std::string transaction = "GPA." + OrderIds::NewGuid(false).substr(0, 20);
    // The receipt is JSON text whose "Payload" is itself JSON text, so a reader has to parse twice
    // to reach the product id.
    const StoreDelivery delivery{productId, transaction,
                                 Json::MakeObject({{"Store", forged ? "Forged" : "LocalPlatformStore"},
                                                   {"TransactionID", transaction},
                                                   {"Payload", Json::MakeObject({{"json", productId}}).Dump()}})
                                     .Dump()};
    // Paid: the store keeps it until the game confirms it.
    _unconfirmed.push_back(delivery);
    // Saved before delivery: if the game closes during the delay, the next Initialize finds the
    // purchase and delivers it.
    Save();
    RoutineHelper::InvokeWithFrameDelay([target, delivery] {
        if (target) {
            target->ProcessPurchase(delivery);
        }
    });
}

void LocalPlatformStore::ConfirmPendingPurchase(const std::string& transactionId) {
    Load();
    // An unknown transaction removes nothing, so confirming the same one twice does no harm.
    std::erase_if(_unconfirmed, [&](const StoreDelivery& delivery) { return delivery.TransactionId == transactionId; });
    Save();
}

// Checks nothing but the store's name: the text InitiatePurchase writes passes, while "Forged" or
// text that does not parse gives false.
bool LocalPlatformStore::ValidateReceipt(const std::string& receipt) {
    try {
        return Json::Parse(receipt)["Store"] == Json("LocalPlatformStore");
    } catch (const std::exception&) {
        return false;
    }
}

void LocalPlatformStore::SetCurrency(const std::string& currency) {
    Load();
    _currency = currency;
    Save();
}

void LocalPlatformStore::AddFailure(const std::string& reason) {
    // Failures queue up in order, and InitiatePurchase takes them from the front.
    Load();
    _failures.push_back(reason);
    Save();
}

void LocalPlatformStore::AddUnconfirmed(const StoreDelivery& delivery) {
    Load();
    // Nothing is delivered here; the purchase reaches a listener at the next Initialize.
    _unconfirmed.push_back(delivery);
    Save();
}

void LocalPlatformStore::Load() {
    if (_folder.empty()) {
        return;
    }
    const std::filesystem::path file = std::filesystem::path(_folder) / StateFile;
    // The lists are cleared before they are filled, so the file's contents replace those in memory
    // instead of adding to them.
    LocalStoreFile::ReadJson(file, "The platform store", [this](const Json& state) {
        // A currency that is missing or not text falls back to "RUB".
        _currency = state["Currency"].IsText() ? state["Currency"].AsText() : "RUB";
        _failures.clear();
        for (const Json& failure : state["Fail"].Items()) {
            _failures.push_back(TextOf(failure));
        }
        _unconfirmed.clear();
        for (const Json& item : state["Unconfirmed"].Items()) {
            _unconfirmed.push_back({TextOf(item["ProductId"]), TextOf(item["TransactionId"]), TextOf(item["Receipt"])});
        }
    });
}

void LocalPlatformStore::Save() const {
    if (_folder.empty()) {
        return;
    }
    Json failures = Json::MakeArray();
    for (const std::string& failure : _failures) {
        failures.Append(failure);
    }
    Json unconfirmed = Json::MakeArray();
    for (const StoreDelivery& delivery : _unconfirmed) {
        unconfirmed.Append(Json::MakeObject({{"ProductId", delivery.ProductId},
                                             {"TransactionId", delivery.TransactionId},
                                             {"Receipt", delivery.Receipt}}));
    }
    // These keys must match the ones Load reads. Products are not saved, as Initialize rebuilds
    // them from the ids it is given.
    const Json state = Json::MakeObject({{"Currency", _currency}, {"Fail", failures}, {"Unconfirmed", unconfirmed}});
    LocalStoreFile::Write(std::filesystem::path(_folder) / StateFile, state.Dump(2));
}

}
