#pragma once

#include "engine/format/DateTime.h"
#include "meta/payments/XsollaPurchaser.h"
#include "meta/payments/XsollaSdk.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pay station shown inside the game through the payments SDK. It falls back to the system browser when the SDK
/// cannot be used, and for good on this device once a pay station opened and never loaded. The order's outcome is
/// never taken from the SDK: the status checks decide it; the SDK's events only tell of the pay station's life.
class XsollaSdkPurchaser final : public XsollaPurchaser {
public:
    enum class InitState { None = 0, Initializing = 1, Ready = 2, Failed = 3 };

    /// The game's project at the payment vendor; a setting of the build.
    static constexpr std::string_view ProjectId = "";
    static constexpr double PayStationNotLoadedMinSeconds = 3.0;
    static constexpr const char* SystemBrowserFallbackPrefsKey = "XsollaSdkSystemBrowserFallback";

    using XsollaPurchaser::XsollaPurchaser;

    void OpenPayStation(const XsollaTokenResponse& reply) override;

    static bool PrefersSystemBrowser();
    static void EnsureInitialized(const std::string& accessToken, std::function<void(bool ready)> onReady);
    static Ref<XsollaSdk::IClient> GetClient(const std::string& accessToken);
    static void TryRegisterPaymentEvents();
    static void OnPaymentEvent(XsollaSdk::PaymentEvent event);
    static void HandlePaymentEvent(XsollaSdk::PaymentEvent event);
    static void HandlePayStationCancelled();
    static double SecondsSincePayStationOpened();
    static InitState State();

private:
    void OpenInSystemBrowser(const XsollaTokenResponse& reply);
};

}
