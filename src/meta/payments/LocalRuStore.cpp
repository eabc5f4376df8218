/*
 * Plays the RuStore payment client from two JSON files in one folder: a script that decides how
 * the next calls end, and the list of purchases made so far. A store call first takes its step
 * from the script, which also refreshes the delay, then does its work and hands the result to
 * Answer, so callbacks come after the call. A purchase is saved before its success is reported.
 * With an empty folder the files are skipped and the members alone hold the state. The client the
 * game uses is created on first request and dropped on reset, together with the remembered device
 * flag.
 */
#include "meta/payments/LocalRuStore.h"

#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/application/Application.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"
#include "meta/payments/LocalStoreFile.h"
#include "meta/payments/OrderIds.h"
#include "meta/payments/PurchaseTiers.h"

#include <filesystem>

namespace game {

namespace {

constexpr const char* StateFile = "purchases.json";

/// Read once a run from the script of the game's own store.
std::optional<bool> emulatesDevice;

// Without this the next run would keep the device flag of the last one instead of reading the
// script again.
ON_RESET {
    emulatesDevice.reset();
}
constexpr const char* ScriptFile = "script.json";

using LocalStoreFile::TextOf;

// Only a text member gives a value, so an order id that OptionalJson saved as null loads as no
// order id and not as an empty one.
std::optional<std::string> OptionalText(const Json& value) {
    return value.IsText() ? std::optional<std::string>(value.AsText()) : std::nullopt;
}

Json OptionalJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// The tier's price in hundredths of a rouble: whole tiers cost a hundred roubles less one, the small tiers their
/// own number of kopecks.
int64_t PriceOf(const std::string& productId) {
    const int32_t tier = PurchaseTiers::TierFromProductId(productId);
    // Tier 5 gives (5 * 100 - 1) * 100 = 49900, which is 499 roubles; tier -50 gives 50, half a
    // rouble. The tier is widened to 64 bits before it is multiplied, so a large one does not
    // overflow 32 bits.
    return tier < 0 ? -tier : (static_cast<int64_t>(tier) * 100 - 1) * 100;
}

// 49900 becomes "499 ₽" and 1905 becomes "19,05 ₽": kopecks appear only when there are some,
// padded to two digits.
std::string LabelOf(int64_t hundredths) {
    const int64_t whole = hundredths / 100;
    const int64_t part = hundredths % 100;
    std::string label = std::to_string(whole);
    if (part != 0) {
        label += "," + std::string(part < 10 ? "0" : "") + std::to_string(part);
    }
    return label + " ₽";
}

}

// Only the purchases are read here. The script is read again by the calls that use it, so an edit
// made while the game runs takes effect.
LocalRuStore::LocalRuStore(std::string folder) : _folder(std::move(folder)) {
    Load();
}

std::string LocalRuStore::DefaultFolder() {
    const std::string& data = Application::DataFolder();
    return data.empty() ? std::string() : (std::filesystem::path(data) / "local_store").string();
}

void LocalRuStore::AddStep(const std::string& call, const std::string& error) {
    // WriteScript replaces the whole file, so the script is read first: steps, delay and device
    // flag written there by hand would otherwise be lost. The setters below do the same.
    ReadScript();
    _steps.push_back({call, error});
    WriteScript();
}

void LocalRuStore::SetEmulatesDevice(bool emulates) {
    ReadScript();
    _device = emulates;
    WriteScript();
    // EmulatesDevice does not read the script again once it has an answer, so the remembered one
    // is replaced as well.
    emulatesDevice = emulates;
}

bool LocalRuStore::EmulatesDevice() {
    if (!emulatesDevice) {
        // A temporary store reads the script of the default folder. Without a data folder there is
        // no script, and the answer is false.
        const std::string folder = DefaultFolder();
        LocalRuStore store(folder);
        store.ReadScript();
        emulatesDevice = !folder.empty() && store._device;
    }
    return *emulatesDevice;
}

void LocalRuStore::SetDelay(float seconds) {
    ReadScript();
    _delay = seconds;
    WriteScript();
}

// Takes the first step for this call and passes over those of other calls: with Purchase/Network
// before Products/Error, a Products call gets "Error" and the Purchase step stays. The shortened
// script is written back at once, or the next read would bring the used step back.
std::string LocalRuStore::TakeStep(const std::string& call) {
    ReadScript();
    for (auto step = _steps.begin(); step != _steps.end(); ++step) {
        if (step->Call == call) {
            const std::string error = step->Error;
            _steps.erase(step);
            WriteScript();
            return error;
        }
    }
    return {};
}

// Even with no delay the answer goes through a frame delay, so a caller finishes its own code
// before its callback runs.
void LocalRuStore::Answer(std::function<void()> answer) {
    if (_delay <= 0) {
        RoutineHelper::InvokeWithFrameDelay(std::move(answer));
        return;
    }
    RoutineHelper::LaunchRoutineWithCompletion(Wait::Realtime(_delay), std::move(answer));
}

RuStoreError LocalRuStore::MakeError(const std::string& error) {
    if (error == "Network") {
        return {RuStoreError::Kind::PaymentNetworkException, "RuStorePaymentNetworkException", "No connection", {}};
    }
    if (error == "Cancelled") {
        return {RuStoreError::Kind::ProductPurchaseCancelled, "ProductPurchaseCancelled", "The player cancelled", {}};
    }
    // Any other text ends here: "Error", and also "Unavailable" or "Lost" on a call that gives
    // them no meaning of its own.
    return {RuStoreError::Kind::PaymentException, "RuStorePaymentException", "The store failed",
            RuStoreError::Cause{"LocalStoreError", "a scripted failure"}};
}

// True tells the caller to return at once. The failure callback is copied into the answer because
// it runs after the call has returned.
bool LocalRuStore::EndsByScript(const std::string& error, const OnFailure& onFailure) {
    if (error.empty()) {
        return false;
    }
    if (error != "Silent") {
        Answer([onFailure, error] { onFailure(MakeError(error)); });
    }
    return true;
}

void LocalRuStore::GetPurchaseAvailability(OnFailure onFailure,
                                           std::function<void(const PurchaseAvailabilityResult&)> onSuccess) {
    const std::string error = TakeStep("Availability");
    // A store that cannot take payments is a successful answer holding false. It is handled before
    // EndsByScript, which would turn it into a failure.
    if (error == "Unavailable") {
        Answer([onSuccess] {
            onSuccess(
                PurchaseAvailabilityResult{false, RuStoreError{RuStoreError::Kind::Error, "NotAvailable", "", {}}});
        });
        return;
    }
    if (EndsByScript(error, onFailure)) {
        return;
    }
    Answer([onSuccess] { onSuccess(PurchaseAvailabilityResult{true, std::nullopt}); });
}

void LocalRuStore::GetProducts(const std::vector<std::string>& productIds, OnFailure onFailure,
                               std::function<void(const std::vector<RuStoreCatalogueProduct>&)> onSuccess) {
    const std::string error = TakeStep("Products");
    if (EndsByScript(error, onFailure)) {
        return;
    }
    std::vector<RuStoreCatalogueProduct> products;
    for (const std::string& id : productIds) {
        const int64_t price = PriceOf(id);
        products.push_back({id, price, LabelOf(price), "RUB"});
    }
    Answer([onSuccess, products] { onSuccess(products); });
}

void LocalRuStore::Purchase(const ProductPurchaseParams& params, PreferredPurchaseType, OnFailure onFailure,
                            std::function<void(const ProductPurchaseResult&)> onSuccess) {
    const std::string error = TakeStep("Purchase");
    // "Lost" is let through so that the purchase is still recorded below; EndsByScript would fail
    // it with nothing charged.
    if (error != "Lost" && EndsByScript(error, onFailure)) {
        return;
    }
    ProductPurchase purchase;
    purchase.productId = params.productId;
    purchase.purchaseId = "pur-" + OrderIds::NewGuid(false);
    purchase.invoiceId = "inv-" + OrderIds::NewGuid(false);
    purchase.orderId = params.orderId.empty() ? std::nullopt : std::optional<std::string>(params.orderId);
    purchase.developerPayload = params.developerPayload;
    purchase.status = ProductPurchaseStatus::CONFIRMED;
    // Paid but not yet acknowledged; this stays until UpdateAcknowledgementState changes it.
    purchase.acknowledgementState = AcknowledgementState::PENDING;
    // The store has charged the player before it answers: a purchase whose answer is lost is still owned.
    _purchases.push_back(purchase);
    Save();
    // Neither callback runs, so the game finds this purchase by asking GetPurchases.
    if (error == "Lost") {
        return;
    }
    const ProductPurchaseResult result{purchase.productId, purchase.purchaseId, purchase.invoiceId, purchase.orderId};
    Answer([onSuccess, result] { onSuccess(result); });
}

void LocalRuStore::GetPurchases(OnFailure onFailure,
                                std::function<void(const std::vector<ProductPurchase>&)> onSuccess) {
    const std::string error = TakeStep("Purchases");
    if (EndsByScript(error, onFailure)) {
        return;
    }
    Load();
    // A copy, so the answer shows the purchases as they were at the call even if the list changes
    // during the delay.
    const std::vector<ProductPurchase> purchases = _purchases;
    Answer([onSuccess, purchases] { onSuccess(purchases); });
}

void LocalRuStore::UpdateAcknowledgementState(const std::string& purchaseId, AcknowledgementState state,
                                              OnFailure onFailure, std::function<void()> onSuccess) {
    const std::string error = TakeStep("Acknowledge");
    if (EndsByScript(error, onFailure)) {
        return;
    }
    // Save rewrites the whole list from memory, so the file is read again before the change.
    Load();
    bool found = false;
    for (ProductPurchase& purchase : _purchases) {
        if (purchase.purchaseId == purchaseId) {
            purchase.acknowledgementState = state;
            found = true;
        }
    }
    Save();
    if (!found) {
        Answer([onFailure] { onFailure({RuStoreError::Kind::PaymentException, "PurchaseNotFound", "", {}}); });
        return;
    }
    Answer(std::move(onSuccess));
}

void LocalRuStore::ReadScript() {
    if (_folder.empty()) {
        return;
    }
    const std::filesystem::path file = std::filesystem::path(_folder) / ScriptFile;
    LocalStoreFile::ReadJson(file, "The script", [this](const Json& script) {
        // A Delay that is no number counts as 0 and a Device that is no boolean as false. When the
        // file is missing this does not run, and the members keep their values.
        _delay = script["Delay"].IsNumber() ? script["Delay"].AsFloat() : 0;
        _device = script["Device"].IsBool() && script["Device"].AsBool();
        _steps.clear();
        for (const Json& step : script["Steps"].Items()) {
            _steps.push_back({TextOf(step["Call"]), TextOf(step["Error"])});
        }
    });
}

void LocalRuStore::WriteScript() const {
    if (_folder.empty()) {
        return;
    }
    Json steps = Json::MakeArray();
    for (const Step& step : _steps) {
        steps.Append(Json::MakeObject({{"Call", step.Call}, {"Error", step.Error}}));
    }
    LocalStoreFile::Write(
        std::filesystem::path(_folder) / ScriptFile,
        Json::MakeObject({{"Delay", static_cast<double>(_delay)}, {"Device", _device}, {"Steps", steps}}).Dump(2));
}

void LocalRuStore::Load() {
    if (_folder.empty()) {
        return;
    }
    const std::filesystem::path file = std::filesystem::path(_folder) / StateFile;
    LocalStoreFile::ReadJson(file, "The purchases", [this](const Json& state) {
        _purchases.clear();
        for (const Json& item : state["Purchases"].Items()) {
            ProductPurchase purchase;
            purchase.productId = TextOf(item["productId"]);
            purchase.purchaseId = TextOf(item["purchaseId"]);
            purchase.invoiceId = TextOf(item["invoiceId"]);
            purchase.orderId = OptionalText(item["orderId"]);
            purchase.developerPayload = OptionalText(item["developerPayload"]);
            // Both states are stored as the numbers of their enums, so reordering the members of
            // either enum changes what saved files mean.
            purchase.status = static_cast<ProductPurchaseStatus>(item["status"].AsInteger());
            purchase.acknowledgementState = static_cast<AcknowledgementState>(item["acknowledgementState"].AsInteger());
            _purchases.push_back(purchase);
        }
    });
}

void LocalRuStore::Save() const {
    if (_folder.empty()) {
        return;
    }
    Json list = Json::MakeArray();
    for (const ProductPurchase& purchase : _purchases) {
        list.Append(Json::MakeObject({{"productId", purchase.productId},
                                      {"purchaseId", purchase.purchaseId},
                                      {"invoiceId", purchase.invoiceId},
                                      {"orderId", OptionalJson(purchase.orderId)},
                                      {"developerPayload", OptionalJson(purchase.developerPayload)},
                                      {"status", static_cast<int64_t>(purchase.status)},
                                      {"acknowledgementState", static_cast<int64_t>(purchase.acknowledgementState)}}));
    }
    LocalStoreFile::Write(std::filesystem::path(_folder) / StateFile, Json::MakeObject({{"Purchases", list}}).Dump(2));
}

namespace {

Ref<RuStorePayClient> instance;

ON_RESET {
    instance = {};
}

}

// The holder itself is returned, so a caller can put another client in it; a client that is set
// stays until the reset.
Ref<RuStorePayClient>& RuStorePayClient::Instance() {
    if (!instance) {
        instance = New<LocalRuStore>(LocalRuStore::DefaultFolder());
    }
    return instance;
}

}

namespace game::RuStoreCoreClient {

bool IsRuStoreInstalled() {
    return RuStorePayClient::Instance()->IsRuStoreInstalled();
}

}
