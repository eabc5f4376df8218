#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/WebPurchaser.h"
#include "meta/payments/YookassaConfig.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The provider that sells a tier by card: it creates the payment with the card-payment service itself, opens the
/// payment's confirmation page in the browser and asks the service for the payment until it is no longer
/// "pending". The receipt goes to the player's e-mail, which a purchase asks for first when the profile has none.
class YookassaPurchaser : public WebPurchaser {
public:
    /// What the provider asks of the game beyond what both web providers ask.
    class IHandler : public WebPurchaser::IHandler {
    public:
        virtual void SetEmail(const std::string& email) = 0;
        virtual std::string Email() const = 0;
        virtual int32_t ReceiptVatCode() const = 0;
        virtual Handle<SceneObject> ShowPopup(const Handle<SceneObject>& popupTemplate) = 0;
        virtual void RegisterEmail(const std::string& email, std::function<void(bool)> onCompleted) = 0;
    };

    /// The body that creates a payment; ToJson writes its fields under the service's names, in the service's order.
    struct PurchaseRequest {
        struct AmountData {
            std::string Value;
            std::string Currency = "RUB";
        };

        /// The one line of the receipt.
        struct Item {
            AmountData Amount;
            std::string Description;
            std::string Quantity = "1";
            std::string VatCode = "1";
            std::string PaymentMode = "full_prepayment";
            std::string PaymentSubject = "commodity";
        };

        AmountData Amount;
        bool Capture = true;
        std::string Description;
        std::string MerchantCustomerId;
        std::string ConfirmationType = "redirect";
        std::string ReturnUrl;
        std::string UserId;
        std::string ProductId;
        int32_t Tier = 0;
        std::string CustomerEmail;
        std::vector<PurchaseRequest::Item> Items;

        Json ToJson() const;
    };

    /// The payment as the service describes it; only the fields the game reads.
    struct PurchaseResponse {
        std::string Id;
        std::string Status;
        std::string ConfirmationUrl;
        std::string ProductId;
        int32_t Tier = 0;

        /// None when the text is not a JSON object.
        static std::optional<PurchaseResponse> Parse(const std::string& text);
    };

    static constexpr int32_t DefaultVatCode = 1;
    static constexpr const char* StoreName = "Yookassa";

    explicit YookassaPurchaser(Ref<IHandler> handler);

    std::string Name() const override { return StoreName; }
    void Buy(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
             Purchaser::CompletePurchase completePurchase) override;
    void CheckPendingPurchases(Callback onCompleted) override;

    static bool IsYookassaPending(const Purchaser::PendingPurchase& pending);
    /// HTTP Basic authentication of the user and password.
    static std::string GetAuthenticateHeader(const std::string& user, const std::string& password);
    /// The request body that creates a payment, its fields in the service's order.
    Json BuildRequest(int32_t tier, const std::string& productId, const std::string& description,
                      const std::string& email, int32_t vatCode);

protected:
    Ref<YookassaConfig> Config() const;
    int32_t TierMultiplier() const override;
    Handle<SceneObject> NoInternetView() const override;

private:
    struct StatusCheck;

    void AskForEmail(const Ref<IPurchaseProduct>& product, const std::string& payload, int32_t tier,
                     const Purchaser::CompletePurchase& completePurchase);
    Routine DoCompletePurchase(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                               Purchaser::CompletePurchase completePurchase);
    void OnCreateFailed(const engine::HttpResponse& response, const Json& request, const Ref<IPurchaseProduct>& product,
                        const std::string& payload, int32_t tier, const Purchaser::CompletePurchase& completePurchase);
    Routine CheckPurchaseStatus(Purchaser::PendingPurchase pending, Purchaser::CompletePurchase completePurchase,
                                bool showCancel, bool sendStartEvent);
    Purchaser::CompletePurchase BackgroundCompletion(const std::string& transactionId,
                                                     const std::shared_ptr<Callback>& done);
    void FinishCheck(const StatusCheck& check);
    engine::HttpRequest ApiRequest(std::string method, const std::string& path, const std::string& idempotenceKey);

    Ref<IHandler> _purchases;
};

}
