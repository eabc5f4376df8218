#pragma once

#include "engine/object/Event.h"
#include "meta/payments/Purchaser.h"
#include "meta/payments/PurchasesConfig.h"
#include "meta/payments/RuPaymentProvider.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;
class RuPaymentConfig;
class XCoinConfig;
struct XCoinBalanceChangedEvent;
struct XCoinWebPurchase;
struct XCoinSpendResponse;
struct ClanGift;

/// The player's purchase books: every completed real-money purchase, the money spent, the purchases that started and
/// did not end, the completed purchases that still wait to be granted, the first-purchase offer, the payer class, the
/// payment provider assigned to the player, and the web-shop currency balance that the server keeps.
class PurchaseComponent final : public ProfileComponentWithModel<PurchaseComponent, PurchasesConfig> {
public:
    static constexpr const char* LegacyRuPaymentTestId = "RuPayment";
    static constexpr const char* LegacyXsollaWebVariant = "XsollaWeb";
    static constexpr const char* GrantStore = "AdminGrant";
    static constexpr const char* PlayGamesRewardSource = "PlayGamesReward";
    /// How long a purchase made during the first-purchase offer lengthens its window.
    static constexpr int32_t FirstPurchaseExtension = 864000;

    /// One recorded purchase; also an item of the clan purchase report.
    struct PurchaseInfo {
        std::string Product;
        std::string Id;         ///< The transaction id.
        int32_t Timestamp = 0;  ///< Unix seconds with the player's UTC offset.
        int32_t Tier = 0;

        float Price() const;
    };

    /// A product grant that the server sent on an administrator's order.
    struct Grant {
        std::string Id;
        std::string ProductId;
        std::string Payload;
        int32_t Tier = 0;
        bool CountAsPurchase = false;
    };

    enum class FirstPurchaseStatus : int32_t {
        NotActivated = 0,
        Activated = 1,
        Available = 2,
        Claimed = 3,
    };

    /// Saved under "Purchases".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t FirstPurchaseEndTimestamp = 0;
        bool FirstPurchaseClaimed = false;
        std::vector<PurchaseInfo> Purchases;
        int32_t LastPurchaseDay = 0;  ///< Days since the last purchase.
        int32_t RealSpend = 0;        ///< Whole currency units.
        int32_t RealSpendCents = 0;   ///< Cents not yet counted in RealSpend.
        std::vector<Purchaser::PendingPurchase> Pending;
        int32_t XCoin = 0;
        RuPaymentProvider RuProvider = RuPaymentProvider::None;
        std::vector<std::string> RuMigrations;
        std::vector<std::string> WebShopReported;
        std::vector<Grant> Grants;
        std::vector<std::string> PlayGamesRewards;
    };

    /// Completed purchases whose caller could not grant them; granted from the main menu.
    std::vector<Ref<Purchaser::Purchase>> CompletedPurchases;
    /// Server grants queued as popups in this run.
    std::set<std::string> QueuedGrants;
    bool XCoinRefreshInFlight = false;

    void GameStart() override;
    void UpdateVersion(const std::string& from, const std::string& to) override;
    void OnMainMenuLoaded() override;

    // What other features read.
    int32_t RealSpend() const { return Data().RealSpend; }
    int32_t PurchasesCount() const { return static_cast<int32_t>(Data().Purchases.size()); }
    bool IsPayer() const { return PurchasesCount() > 0; }
    const std::vector<PurchaseInfo>& GetPurchases() const { return Data().Purchases; }
    FirstPurchaseStatus FirstPurchase() const;
    int32_t FirstPurchaseRemainTime() const;
    const std::string& RFMSegment() const { return _rfmSegment; }
    /// Lets a caller read conditions under a segment captured earlier; it puts the current one back afterwards.
    void SetRFMSegment(const std::string& segment) { _rfmSegment = segment; }
    std::string GetPayerType() const;
    float GetSpendForTime(int32_t seconds) const;
    /// A new active day.
    void UpdateDay();
    bool TryActivateFirstPurchase();
    /// None when it was claimed before or nothing was spent.
    Ref<ReceivedRewards> ClaimFirstPurchaseReward();
    /// The server's grant of the first-purchase reward, without a spend.
    void GrantFirstPurchaseReward();

    // The books as the purchase handler uses them.
    /// The pending list without the purchases already waiting in CompletedPurchases.
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() const;
    void StartPurchase(Purchaser::PendingPurchase pending);
    void RemovePendingPurchase(const std::string& transactionId);
    bool IsPurchaseCompleted(const std::string& transactionId) const;
    void CancelPurchase(const std::string& transactionId);
    /// Records a purchase that its caller granted. The caller saves the profile.
    void AddCompletedPurchaseTransaction(const Ref<Purchaser::Purchase>& purchase);
    /// Grants the first waiting purchase; false when none waited or it had been granted before.
    bool TryCompletePurchase();
    /// Queues a completed purchase unless one with its transaction id waits already.
    void QueueCompletedPurchase(const Ref<Purchaser::Purchase>& purchase);
    /// A purchase joined the queue; the main menu grants it without waiting for a popup to close.
    Event<>& OnPurchaseQueued() { return _onPurchaseQueued; }
    /// A purchase was recorded in the books, after its caller granted it; what shows the books refreshes.
    Event<>& OnPurchaseRecorded() { return _onPurchaseRecorded; }

    // What reaches the player outside the purchase flow.
    /// Keeps a grant of the server until its popup action applies it; once per grant id.
    void AddGrant(const Grant* grant);
    /// Registers a popup action for each kept grant not queued in this run.
    void QueueGrants();
    /// Applies one grant; the popup it opened, or none.
    Handle<SceneObject> CompleteGrant(const Grant& grant);
    /// Whether the store reward product's rewards were (or had been) granted.
    bool GrantPlayGamesReward(const std::string& storeId, const std::string& transactionId);
    /// Re-delivers a shop item whose advertisement paid and whose reward was lost: "<item>:Shop".
    bool Restore(const std::string& id);
    /// The records that the clan's gift list does not show as sent by this player.
    std::vector<PurchaseInfo> PurchasesMissingFromGifts(const std::vector<ClanGift>& gifts) const;
    /// Reports the records the gift list lacks; onCompleted gets the clan's new list, or none without a reply, and
    /// is not called when nothing is missing.
    void SyncPurchasesWithServer(const std::vector<ClanGift>& gifts,
                                 std::function<void(const std::vector<ClanGift>* gifts)> onCompleted);

    // The provider assignment, which the routing decides.
    const ::game::RuPaymentConfig* RuPaymentConfig() const;
    RuPaymentProvider RuProvider() const { return Data().RuProvider; }
    bool IsRuPaymentMigrationApplied(const std::string& id) const;
    void SetRuPaymentProvider(RuPaymentProvider provider, const std::string& migrationId);
    void ResetRuPaymentProvider();

    // The web-shop currency.
    int32_t XCoin() const { return Data().XCoin; }
    const ::game::XCoinConfig* XCoinConfig() const;
    /// New balance and change.
    Event<int32_t, int32_t>& OnXCoinChanged() { return _onXCoinChanged; }
    void SetXCoinBalance(int32_t balance);
    void OnXCoinBalanceChanged(const XCoinBalanceChangedEvent* event);
    void RefreshXCoinBalance();
    /// Reports the orders seen for the first time; answers the currency they credited.
    int32_t ReportWebShopPurchases(const std::vector<XCoinWebPurchase>* purchases);
    void AddXCoinGrantedMail(int32_t amount);
    void RegisterXCoinHooks();
    void BuyWithXCoinImpl(Ref<IPurchaseProduct> product, std::string payload, int32_t tier,
                          Purchaser::CompletePurchase completePurchase);
    bool CanAffordWithXCoin(int32_t tier) const;
    /// Asks the server again for every spend of the balance that has no answer yet, and grants what it spent.
    void CheckPendingXCoinSpends();

private:
    using XCoinSpendCallback = std::function<void(const XCoinSpendResponse* reply, bool success)>;

    void UpdateRFMSegment();
    /// A paid order whose product no catalogue lists: reported, and its pending record forgotten.
    void DropOrderOfUnknownProduct(const Purchaser::Purchase& purchase);
    void SaveProfile();
    int32_t Now() const;
    void SendXCoinSpend(const Purchaser::PendingPurchase& pending, XCoinSpendCallback callback);
    void OnXCoinSpendAnswered(const Ref<IPurchaseProduct>& product, const Purchaser::PendingPurchase& pending,
                              const Purchaser::CompletePurchase& completePurchase, const XCoinSpendResponse* reply,
                              bool success);
    static void ReportXCoinSpendFailed(const Purchaser::PendingPurchase& pending, const XCoinSpendResponse* reply,
                                       const Purchaser::CompletePurchase& completePurchase);
    static Ref<Purchaser::Purchase> XCoinPurchase(const Purchaser::PendingPurchase& pending);
    void SendXCoinPurchaseAnalytics(const Ref<Purchaser::Purchase>& purchase, const IPurchaseProduct* product,
                                    const XCoinSpendResponse& reply);
    void OnXCoinSpent(const Ref<IPurchaseProduct>& product, const Purchaser::PendingPurchase& pending,
                      const Purchaser::CompletePurchase& completePurchase, const XCoinSpendResponse& reply);
    Purchaser::PendingPurchase WithTierOf(const Purchaser::PendingPurchase& pending,
                                          const XCoinSpendResponse& reply) const;
    void OnPendingXCoinSpendAnswered(const Purchaser::PendingPurchase& pending, const XCoinSpendResponse* reply,
                                     bool success);

    std::string _rfmSegment;
    /// The spend ids whose request is on its way.
    std::set<std::string> _xcoinSpendsInFlight;
    Event<int32_t, int32_t> _onXCoinChanged;
    Event<> _onPurchaseQueued;
    Event<> _onPurchaseRecorded;
};

}
