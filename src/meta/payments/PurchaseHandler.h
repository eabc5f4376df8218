#pragma once

#include "meta/payments/PlatformStorePurchaser.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/RuPaymentProvider.h"
#include "meta/payments/RuStorePurchaser.h"
#include "meta/payments/XsollaPurchaser.h"
#include "meta/payments/YookassaPurchaser.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class PlayerProfile;
class PurchaseComponent;
class RuPaymentConfig;
struct PurchaseVerificationRequest;
struct ValidatePurchaseResponse;

/// The one way in which the payment providers reach the player's profile and the game server. It keeps no state:
/// every operation works on the profile that is current when it runs. It also carries the two server steps of a
/// store purchase: the announcement ("purchases/start") and the validation ("purchases/validate").
class PurchaseHandler final : public XsollaPurchaser::IHandler,
                              public YookassaPurchaser::IHandler,
                              public RuStorePurchaser::IHandler,
                              public PlatformStorePurchaser::IHandler {
public:
    /// An error text; empty means validated.
    using OnValidated = std::function<void(const std::string& error)>;

    static PlayerProfile* Profile();
    static PurchaseComponent* Purchases();
    bool Inited() const override;
    /// The game has booted and a profile is current.
    static bool ProfileReady();

    std::string PlayerId() override;
    std::string RFMSegment() override;
    int32_t PurchasesCount() override;
    int32_t Timestamp() override;
    std::string Email() const override;
    void SetEmail(const std::string& email) override;
    void RegisterEmail(const std::string& email, std::function<void(bool)> onCompleted) override;
    int32_t ReceiptVatCode() const override;
    /// Shows the template as a popup of the menus and gives the instance.
    Handle<SceneObject> ShowPopup(const Handle<SceneObject>& popupTemplate) override;

    const ::game::RuPaymentConfig* RuPaymentConfig() const;
    RuPaymentProvider RuProvider() const;
    bool IsPayer() const;
    bool IsRuMigrationApplied(const std::string& id) const;
    void SetRuProvider(RuPaymentProvider provider, const std::string& migrationId = {});
    bool IsNewPlayer() const;

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() const;
    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override;
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override;
    /// Records the pending purchase locally and saves, so that it survives the game being closed.
    void StartPurchase(const Purchaser::PendingPurchase& pending) override;
    /// Announces a store purchase to the server first; the completion hears whether it may go on.
    void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) override;
    void CancelPurchase(const std::string& transactionId) override;
    void RemovePendingPurchase(const std::string& transactionId) override;
    bool IsPurchaseCompleted(const std::string& transactionId) const override;
    void SaveProfile() override;

    void CreateXsollaToken(const XsollaTokenRequest& request, XsollaTokenCallback callback) override;
    void GetXsollaStatus(const XsollaStatusRequest& request, XsollaStatusCallback callback) override;

    /// A purchase of an outside store; "RuStore", "Samsung" or "Huawei" name it to the server.
    void ValidateExternalStorePurchase(const Ref<Purchaser::Purchase>& purchase,
                                       const Purchaser::PendingPurchase* pending, const std::string& storeName,
                                       OnValidated onValidated);
    /// A purchase of the platform's own store, with the verdict of its receipt.
    void ValidatePurchase(const StoreDelivery& product, const Purchaser::PendingPurchase* pending, bool valid,
                          OnValidated onValidated) override;
    /// Where the platform's store serves, the server's region follows it.
    void OnInitialized(PlatformStorePurchaser::InitResult result) override;
    void ValidateRuStorePurchase(const Ref<Purchaser::Purchase>& purchase, const Purchaser::PendingPurchase* pending,
                                 OnValidated onValidated) override;
    void ValidateSamsungPurchase(const Ref<Purchaser::Purchase>& purchase, const Purchaser::PendingPurchase* pending,
                                 OnValidated onValidated);
    void ValidateHuaweiPurchase(const Ref<Purchaser::Purchase>& purchase, const Purchaser::PendingPurchase* pending,
                                OnValidated onValidated);

    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override;
    /// Queues a purchase found unfinished and has the books grant the oldest queued one.
    void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) override;
    /// Once the game has booted: whether the store's reward product was (or had been) granted.
    void GrantPlayGamesReward(const std::string& storeId, const std::string& transactionId,
                              std::function<void(bool granted)> onGranted) override;

private:
    static void WhenProfileReady(Callback action);
    static void AddCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled);
    static void SendValidationRequest(const PurchaseVerificationRequest& request, OnValidated onValidated);
    /// Judges the server's verdict once the game has booted; no answer at all rejects, so that recovery tries again.
    static void OnValidationResponse(const PurchaseVerificationRequest& request,
                                     const std::optional<ValidatePurchaseResponse>& answer,
                                     const OnValidated& onValidated);
};

}
