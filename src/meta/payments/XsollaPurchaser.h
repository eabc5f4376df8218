#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/WebPurchaser.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// How the pay-station provider prices tiers and follows its orders. Content: configs/XsollaConfig.
class XsollaConfig final : public Asset {
public:
    int32_t TierMultiplayer = 100;     ///< Roubles per positive tier.
    float TimeToShowCancelButton = 5;  ///< Seconds before a live check offers to cancel.
    int32_t RequestStatusFailedAttemps = 30;
    int32_t RequestStatusTimeout = 3;  ///< Seconds between the requests of a live check.
    float LiveStatusMaxSeconds = 1800;
    int32_t BackgroundStatusTimeout = 10;  ///< Seconds between the requests of a background check.
    int32_t BackgroundStatusMaxRequests = 5;
    int32_t PendingExpirationHours = 24;  ///< 0 or less: pending orders never expire.
    Handle<SceneObject> NoInternetUI;
};

/// "xsolla/token"
struct XsollaTokenRequest {
    std::string InGameProductId;
    std::string ProductId;
    std::string Payload;
    int32_t Tier = 0;
    std::string Description;
};

/// The reply of "xsolla/token".
struct XsollaTokenResponse {
    std::string OrderId;
    std::string Token;
    std::string PayStationUrl;
    std::string Error;
    std::string SdkAccessToken;
};

/// "xsolla/status"
struct XsollaStatusRequest {
    std::string OrderId;
};

/// The reply of "xsolla/status".
struct XsollaStatusResponse {
    std::string Status;
    std::string TransactionId;
    std::string ProductId;
    std::string InGameProductId;
    std::string Payload;
    int32_t Tier = 0;
    double PayoutValue = 0;
    std::string PayoutCurrency;
};

using XsollaTokenCallback = std::function<void(const XsollaTokenResponse* reply, bool success)>;
using XsollaStatusCallback = std::function<void(const XsollaStatusResponse* reply, bool success)>;

/// The provider that sells a tier through the web pay station: the server creates the order and its token, the
/// player pays on the pay station's page in the browser, and the game asks the server for the order's status until
/// it is paid, cancelled or given up. The server is the authority on the order; the game never sees a receipt.
class XsollaPurchaser : public WebPurchaser {
public:
    /// What the provider asks of the game beyond what both web providers ask.
    class IHandler : public WebPurchaser::IHandler {
    public:
        virtual void CreateXsollaToken(const XsollaTokenRequest& request, XsollaTokenCallback callback) = 0;
        virtual void GetXsollaStatus(const XsollaStatusRequest& request, XsollaStatusCallback callback) = 0;
        virtual int32_t Timestamp() = 0;
    };

    static constexpr const char* StoreName = "Xsolla";

    explicit XsollaPurchaser(Ref<IHandler> handler);

    std::string Name() const override { return StoreName; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override;
    void CheckPendingPurchases(Callback onCompleted) override;

    /// Opens the pay station; the base opens its address in the system browser, http and https only.
    virtual void OpenPayStation(const XsollaTokenResponse& reply);
    /// Ends the running live check as cancelled by the player.
    static void TriggerLiveCancel();
    static bool IsXsollaPending(const Purchaser::PendingPurchase& pending);
    bool IsExpired(const Purchaser::PendingPurchase& pending);

protected:
    Ref<XsollaConfig> Config() const;
    int32_t TierMultiplier() const override;
    Handle<SceneObject> NoInternetView() const override;

private:
    struct StatusCheck;

    void OnTokenReply(const Ref<IPurchaseProduct>& product, const std::string& payload, int32_t tier,
                      const Purchaser::CompletePurchase& completePurchase, const XsollaTokenResponse* reply,
                      bool success);
    Routine CheckPurchaseStatus(Purchaser::PendingPurchase pending, Purchaser::CompletePurchase completePurchase,
                                bool showCancel, bool sendStartEvent);
    Purchaser::CompletePurchase BackgroundCompletion(const std::string& transactionId, const Callback& onCompleted);
    void FinishCheck(const StatusCheck& check);

    Ref<IHandler> _purchases;
};

}
