#include "core/routines/RoutineHelper.h"
#include "engine/storage/Preferences.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/payments/RuStorePurchaser.h"
#include "meta/payments/XsollaPurchaser.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <map>
#include <memory>

namespace game {
namespace {

constexpr int PackGems = 500;

/// A gems pack: the screen that bought it grants it, and so does the queue of purchases that no screen granted.
class GemsPack final : public IPurchaseProduct {
public:
    std::string Id() const override { return "GemsPack"; }
    std::string ProductDescription() const override { return {}; }
    void CompleteUnhandledPurchase(const Purchaser::Purchase&) override {
        IGetCurrentPlayer::Profile()->Resources().AddGems(PackGems, "Test");
    }
};

/// The pay station's orders as the server keeps them: they outlive the game's runs.
struct StationOrders {
    std::map<std::string, std::string> Statuses;
};

/// The game's real handler and books, over a server whose orders a test pays; only the product list is the test's.
class BooksOverStation final : public XsollaPurchaser::IHandler {
public:
    explicit BooksOverStation(std::shared_ptr<StationOrders> orders) : _orders(std::move(orders)) {}

    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override {
        const Ref<IPurchaseProduct> pack = New<GemsPack>();
        return predicate(*pack) ? pack : nullptr;
    }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return _game->GetPendingPurchases(); }
    void StartPurchase(const Purchaser::PendingPurchase& pending) override { _game->StartPurchase(pending); }
    void CancelPurchase(const std::string& transactionId) override { _game->CancelPurchase(transactionId); }
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override {
        _game->HandleCompletedPurchase(purchase, handled);
    }
    void CreateXsollaToken(const XsollaTokenRequest&, XsollaTokenCallback callback) override {
        const std::string order = "order-" + std::to_string(_orders->Statuses.size() + 1);
        _orders->Statuses[order] = "Created";
        XsollaTokenResponse reply{order, "token", "http://127.0.0.1/pay/station?order=" + order, "", ""};
        callback(&reply, true);
    }
    /// The server answers a status half a second later, as over a network.
    void GetXsollaStatus(const XsollaStatusRequest& request, XsollaStatusCallback callback) override {
        const std::shared_ptr<StationOrders> orders = _orders;
        const std::string order = request.OrderId;
        RoutineHelper::InvokeWithFrameDelay(
            [orders, order, callback] {
                XsollaStatusResponse reply{orders->Statuses[order], order, "5", "GemsPack", "", 5, 499, "RUB"};
                callback(&reply, true);
            },
            30);
    }
    std::string PlayerId() override { return _game->PlayerId(); }
    std::string RFMSegment() override { return _game->RFMSegment(); }
    int32_t PurchasesCount() override { return _game->PurchasesCount(); }
    int32_t Timestamp() override { return _game->Timestamp(); }

private:
    Ref<PurchaseHandler> _game = New<PurchaseHandler>();
    std::shared_ptr<StationOrders> _orders;
};

class HeadlessStation final : public XsollaPurchaser {
public:
    using XsollaPurchaser::XsollaPurchaser;
    void OpenPayStation(const XsollaTokenResponse&) override {}
    bool HasInternet() override { return true; }
};

/// The game's real handler and books before the store; the server announces and validates a little later, as over
/// a network.
class BooksOverStore final : public RuStorePurchaser::IHandler {
public:
    Ref<IPurchaseProduct> Get(const Purchaser::ProductPredicate& predicate) override {
        const Ref<IPurchaseProduct> pack = New<GemsPack>();
        return predicate(*pack) ? pack : nullptr;
    }
    bool Inited() const override { return true; }
    std::string PlayerId() override { return _game->PlayerId(); }
    std::string RFMSegment() override { return _game->RFMSegment(); }
    int32_t PurchasesCount() override { return _game->PurchasesCount(); }
    std::vector<Purchaser::PendingPurchase> GetPendingPurchases() override { return _game->GetPendingPurchases(); }
    void StartPurchase(const Purchaser::PendingPurchase& pending, std::function<void(bool)> completed) override {
        _game->StartPurchase(pending);
        RoutineHelper::InvokeWithFrameDelay([completed] { completed(true); }, 15);
    }
    void ValidateRuStorePurchase(const Ref<Purchaser::Purchase>&, const Purchaser::PendingPurchase*,
                                 OnValidated onValidated) override {
        RoutineHelper::InvokeWithFrameDelay([onValidated] { onValidated(""); }, 15);
    }
    void HandleCompletedPurchase(const Ref<Purchaser::Purchase>& purchase, bool handled) override {
        _game->HandleCompletedPurchase(purchase, handled);
    }
    void CompleteUnhandledPurchase(const Ref<Purchaser::Purchase>& purchase) override {
        _game->CompleteUnhandledPurchase(purchase);
    }
    void RemovePendingPurchase(const std::string& transactionId) override {
        _game->RemovePendingPurchase(transactionId);
    }
    bool IsPurchaseCompleted(const std::string& transactionId) const override {
        return _game->IsPurchaseCompleted(transactionId);
    }
    void SaveProfile() override { _game->SaveProfile(); }
    int32_t Timestamp() override { return _game->Timestamp(); }

private:
    Ref<PurchaseHandler> _game = New<PurchaseHandler>();
};

/// Runs of the game over one device: each boots from what the last one saved.
class PurchaseKillTest : public EngineTest {
protected:
    PurchaseKillTest() : Store(TemporaryFolder() + "/preferences.db") {
        AddContent("scenes/Loading.json", R"({ "Children": [] })");
    }
    ~PurchaseKillTest() override { Preferences::Close(); }

    /// A new run: boot, install the pay station or the store, and let the main menu finish what the last run left
    /// open.
    void StartRun(bool overStore = false) {
        EXPECT_TRUE(Preferences::Open(Store));
        Localization::LoadAtOnce();
        // As at start-up: the back-end is there before the profile, whose start checks what was left open.
        if (overStore) {
            RuStorePurchaser::SetSupported(true);
            const Ref<LocalRuStore> device = New<LocalRuStore>(StoreFolder);
            device->SetDelay(0.25f);
            RuStorePayClient::Instance() = device;
            Purchaser::SetImplementation(New<RuStorePurchaser>(New<BooksOverStore>()), true);
        } else {
            Purchaser::SetImplementation(New<HeadlessStation>(New<BooksOverStation>(Orders)), true);
        }
        Routine boot = Game::Load();
        while (boot.StepThrough()) {
            RunFrames();
        }
        Menu = Spawn(R"({ "PendingPurchaseHandler": {}, "GameManagers": {} })");
        RunSeconds(1);
    }

    /// Ends the run as a kill does: nothing after the last save survives.
    void Kill() {
        Destroy(Menu);
        IGetCurrentPlayer::SetProfile(nullptr);
        Preferences::Close();
        Restart();
    }

    static PurchaseComponent& Books() { return IGetCurrentPlayer::Profile()->Purchases(); }
    static int Gems() { return IGetCurrentPlayer::Profile()->Resources().Gems(); }

    /// Buys the pack as its card does: the completion grants it when a purchase comes back.
    static void Buy() {
        Purchaser::Buy(New<GemsPack>(), "payload", 5, [](const Ref<Purchaser::Purchase>& purchase) {
            if (purchase) {
                IGetCurrentPlayer::Profile()->Resources().AddGems(PackGems, "Test");
            }
            return true;
        });
    }

    std::string Store;
    std::string StoreFolder = TemporaryFolder() + "/store";
    Handle<SceneObject> Menu;
    std::shared_ptr<StationOrders> Orders = std::make_shared<StationOrders>();
};

TEST_F(PurchaseKillTest, APurchaseKilledAtAnyFrameIsGrantedExactlyOnce) {
    // The order is paid two seconds in; the live check sees it at its next request, a second later.
    constexpr int PaidAtFrame = 120;
    constexpr int LastFrame = 260;
    for (int killAt = 0; killAt <= LastFrame; killAt += 10) {
        ASSERT_TRUE(Preferences::Open(Store));
        Preferences::DeleteAll();
        Preferences::Close();
        Orders->Statuses.clear();
        StartRun();
        const int before = Gems();
        Buy();
        for (int frame = 0; frame < killAt; ++frame) {
            if (frame == PaidAtFrame) {
                Orders->Statuses["order-1"] = "Paid";
            }
            RunFrames();
        }
        Kill();
        if (Orders->Statuses.contains("order-1")) {
            // Whatever was not paid before the kill is paid in the browser meanwhile.
            Orders->Statuses["order-1"] = "Paid";
        }
        StartRun();
        RunSeconds(12);
        const bool ordered = Orders->Statuses.contains("order-1");
        EXPECT_EQ(Gems() - before, ordered ? PackGems : 0) << "killed at frame " << killAt;
        EXPECT_EQ(Books().PurchasesCount(), ordered ? 1 : 0) << "killed at frame " << killAt;
        EXPECT_TRUE(Books().GetPendingPurchases().empty()) << "killed at frame " << killAt;
        Kill();
    }
}

TEST_F(PurchaseKillTest, AStorePurchaseKilledAtAnyFrameIsGrantedAndAcknowledgedExactlyOnce) {
    // Announced after 15 frames, paid a quarter second later, validated 15 frames after that, acknowledged last.
    constexpr int LastFrame = 90;
    for (int killAt = 0; killAt <= LastFrame; killAt += 3) {
        ASSERT_TRUE(Preferences::Open(Store));
        Preferences::DeleteAll();
        Preferences::Close();
        std::filesystem::remove_all(StoreFolder);
        StartRun(true);
        const int before = Gems();
        Buy();
        RunFrames(killAt);
        Kill();
        StartRun(true);
        RunSeconds(12);
        const LocalRuStore owned(StoreFolder);
        const bool paid = !owned.Purchases().empty();
        EXPECT_EQ(Gems() - before, paid ? PackGems : 0) << "killed at frame " << killAt;
        EXPECT_EQ(Books().PurchasesCount(), paid ? 1 : 0) << "killed at frame " << killAt;
        for (const ProductPurchase& purchase : owned.Purchases()) {
            EXPECT_EQ(purchase.acknowledgementState, AcknowledgementState::ACKNOWLEDGED) << "killed at " << killAt;
        }
        if (paid) {
            EXPECT_TRUE(Books().GetPendingPurchases().empty()) << "killed at frame " << killAt;
        }
        Kill();
    }
}

}
}
