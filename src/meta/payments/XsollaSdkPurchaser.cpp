/*
 * Pays an order in the SDK's pay station, or hands it to the system browser when the SDK is
 * unusable or this device already prefers the browser. OpenPayStation goes through
 * EnsureInitialized, which queues callers until FinishInitialization releases them, and then
 * starts the purchase with a way back to the browser stored beside it. SDK events change the same
 * process-wide state, and a cancel event uses it to tell a player's cancel from a page that never
 * loaded. That state describes one pay station at a time.
 */
#include "meta/payments/XsollaSdkPurchaser.h"

#include "core/routines/RoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "platform/browser/Browser.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

/// The SDK's state for the whole run.
struct SdkState {
    // Built by GetClient on first need with the access token of that call; tokens passed later do
    // not change it.
    Ref<XsollaSdk::IClient> Client;
    XsollaSdkPurchaser::InitState State = XsollaSdkPurchaser::InitState::None;
    std::vector<std::function<void(bool)>> PendingReady;
    bool PaymentEventsRegistered = false;
    Callback ReopenInSystemBrowser;
    std::optional<DateTime> PayStationOpenedAt;
    bool PayStationLoaded = false;
};

SdkState& Sdk() {
    static SdkState state;
    return state;
}

ON_RESET {
    Sdk() = {};
}

void FinishInitialization(const std::string& error) {
    bool ready = true;
    // A catalog error still counts as ready, because an order is paid with the token and order id
    // from its reply, not from the SDK's catalog.
    if (!error.empty() && error.starts_with("ProductsRequest")) {
        Log::Info("[XsollaSdk] Initialize: catalog fetch failed (ignored in ServerTokens mode): " + error);
    } else if (!error.empty()) {
        Log::Warning("[XsollaSdk] Initialize failed; falling back to system browser: " + error);
        ready = false;
    }
    // The state settles before the callbacks run, so one that calls EnsureInitialized again is
    // answered at once instead of being queued.
    Sdk().State = ready ? XsollaSdkPurchaser::InitState::Ready : XsollaSdkPurchaser::InitState::Failed;
    // The list moves to a local first, so a callback may change the shared state without
    // disturbing this loop.
    const std::vector<std::function<void(bool)>> waiting = std::move(Sdk().PendingReady);
    Sdk().PendingReady.clear();
    for (const std::function<void(bool)>& callback : waiting) {
        callback(ready);
    }
}

}

XsollaSdkPurchaser::InitState XsollaSdkPurchaser::State() {
    return Sdk().State;
}

bool XsollaSdkPurchaser::PrefersSystemBrowser() {
    return Preferences::GetInt(SystemBrowserFallbackPrefsKey, 0) == 1;
}

void XsollaSdkPurchaser::OpenInSystemBrowser(const XsollaTokenResponse& reply) {
    XsollaPurchaser::OpenPayStation(reply);
}

void XsollaSdkPurchaser::OpenPayStation(const XsollaTokenResponse& reply) {
    Log::Info(Format("[XsollaSdk] SdkAccessToken length: {0}", static_cast<int64_t>(reply.SdkAccessToken.size())));
    if (PrefersSystemBrowser()) {
        OpenInSystemBrowser(reply);
        return;
    }
    const Ref<XsollaSdkPurchaser> self = this;
    EnsureInitialized(reply.SdkAccessToken, [self, reply](bool ready) {
        if (!ready) {
            self->OpenInSystemBrowser(reply);
            return;
        }
        Sdk().PayStationOpenedAt.reset();
        Sdk().PayStationLoaded = false;
        // Stored before Purchase is called, so a cancel event finds the way back to this very
        // order.
        Sdk().ReopenInSystemBrowser = [self, reply] { self->OpenInSystemBrowser(reply); };
        GetClient(reply.SdkAccessToken)->Purchase(reply.Token, reply.OrderId, [](const std::string& error) {
            if (!error.empty()) {
                Log::Warning("[XsollaSdk] Pay Station error: " + error);
            }
        });
    });
}

void XsollaSdkPurchaser::EnsureInitialized(const std::string& accessToken, std::function<void(bool ready)> onReady) {
    SdkState& sdk = Sdk();
    if (sdk.State == InitState::Failed || sdk.State == InitState::Ready) {
        onReady(sdk.State == InitState::Ready);
        return;
    }
    // Without a token the SDK is not started at all, and Failed sends this and later orders of the
    // run to the browser.
    if (accessToken.empty()) {
        sdk.State = InitState::Failed;
        onReady(false);
        return;
    }
    // The callback is queued and the state set before Initialize, so an answer given inside that
    // call still finds both in place.
    sdk.PendingReady.push_back(std::move(onReady));
    if (sdk.State == InitState::Initializing) {
        return;
    }
    sdk.State = InitState::Initializing;
    TryRegisterPaymentEvents();
    GetClient(accessToken)->Initialize(&FinishInitialization);
}

Ref<XsollaSdk::IClient> XsollaSdkPurchaser::GetClient(const std::string& accessToken) {
    if (!Sdk().Client) {
        XsollaSdk::ClientConfig config;
        config.ProjectId = std::string(ProjectId);
        config.AccessToken = accessToken;
        Sdk().Client = XsollaSdk::Instance()->CreateClient(config);
    }
    return Sdk().Client;
}

void XsollaSdkPurchaser::TryRegisterPaymentEvents() {
    if (Sdk().PaymentEventsRegistered) {
        return;
    }
    // Set before the attempt, so a registration that throws is logged once and not tried again;
    // initialization goes on either way.
    Sdk().PaymentEventsRegistered = true;
    try {
        XsollaSdk::Instance()->StartPaymentEvents(&OnPaymentEvent);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[XsollaSdk] Failed to register payment events: ") + error.what());
    }
}

void XsollaSdkPurchaser::OnPaymentEvent(XsollaSdk::PaymentEvent event) {
    RoutineHelper::InvokeWithFrameDelay([event] { HandlePaymentEvent(event); });
}

void XsollaSdkPurchaser::HandlePaymentEvent(XsollaSdk::PaymentEvent event) {
    switch (event) {
    case XsollaSdk::PaymentEvent::Opened:
        Sdk().PayStationOpenedAt = DateTime::UtcNow();
        Sdk().PayStationLoaded = false;
        break;
    case XsollaSdk::PaymentEvent::Loaded:
        Sdk().PayStationLoaded = true;
        break;
    case XsollaSdk::PaymentEvent::Cancelled:
        HandlePayStationCancelled();
        break;
    case XsollaSdk::PaymentEvent::Completed:
        // Once paid, the order loses its way back, so a late cancel event cannot open it again in
        // the browser.
        Sdk().ReopenInSystemBrowser = {};
        break;
    }
}

double XsollaSdkPurchaser::SecondsSincePayStationOpened() {
    if (!Sdk().PayStationOpenedAt) {
        // No opening time reads as 0, which is below PayStationNotLoadedMinSeconds, so such a
        // cancel is taken as the player's own.
        return 0;
    }
    return (DateTime::UtcNow() - *Sdk().PayStationOpenedAt).TotalSeconds();
}

void XsollaSdkPurchaser::HandlePayStationCancelled() {
    // Taken out and cleared at once, so a second cancel event for the same order cannot reopen it.
    const Callback reopen = std::move(Sdk().ReopenInSystemBrowser);
    Sdk().ReopenInSystemBrowser = {};
    const double seconds = SecondsSincePayStationOpened();
    // A page that opened, never loaded and closed after 4.2 seconds passes the 3.0 limit and is
    // reopened, reported as 4; closed after 2.5 seconds it is an ordinary cancel.
    if (Sdk().PayStationLoaded || !reopen || seconds < PayStationNotLoadedMinSeconds) {
        Analytics::SendEvent("PurchaseCashSdkCancelled");
        TriggerLiveCancel();
        return;
    }
    Preferences::SetInt(SystemBrowserFallbackPrefsKey, 1);
    Analytics::SendTechEvent("PurchaseCashPayStationNotLoaded",
                             Json::MakeObject({{"SecondsSinceOpen", static_cast<int64_t>(std::floor(seconds))}}));
    Log::Info("[XsollaSdk] Pay Station opened but never loaded; reopening the order in the system browser");
    reopen();
}

}
