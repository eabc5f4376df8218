#pragma once

#include "meta/payments/RuStorePayClient.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

/// A store of our own in place of the store's SDK on machines that have none. It sells every product asked for at
/// the tier's price in roubles, keeps the purchases it made in its folder (so they outlive the game, as a real
/// store's do) and answers after a delay. A script in the same folder, script.json, makes the next calls fail or
/// stall: {"Delay": 0.5, "Steps": [{"Call": "Purchase", "Error": "Network"}]}. Calls are "Availability",
/// "Products", "Purchase", "Purchases" and "Acknowledge"; errors are "Network", "Cancelled", "Error",
/// "Unavailable" (availability only), "Lost" (a purchase is charged but never answered) and "Silent" (no answer).
/// Each step is used once, by the first call of its kind. "Device": true there makes a desktop run count as a
/// device that has the store.
class LocalRuStore final : public RuStorePayClient {
public:
    /// An empty folder keeps everything in memory.
    explicit LocalRuStore(std::string folder);

    void GetPurchaseAvailability(OnFailure onFailure,
                                 std::function<void(const PurchaseAvailabilityResult&)> onSuccess) override;
    void GetProducts(const std::vector<std::string>& productIds, OnFailure onFailure,
                     std::function<void(const std::vector<RuStoreCatalogueProduct>&)> onSuccess) override;
    void Purchase(const ProductPurchaseParams& params, PreferredPurchaseType type, OnFailure onFailure,
                  std::function<void(const ProductPurchaseResult&)> onSuccess) override;
    void GetPurchases(OnFailure onFailure, std::function<void(const std::vector<ProductPurchase>&)> onSuccess) override;
    void UpdateAcknowledgementState(const std::string& purchaseId, AcknowledgementState state, OnFailure onFailure,
                                    std::function<void()> onSuccess) override;
    bool IsRuStoreInstalled() override { return true; }

    /// Appends a step to the script, as the script file would.
    void AddStep(const std::string& call, const std::string& error);
    void SetDelay(float seconds);
    void SetEmulatesDevice(bool emulates);
    /// Whether the script of the game's own local store makes this run a device that has the store.
    static bool EmulatesDevice();
    const std::vector<ProductPurchase>& Purchases() const { return _purchases; }
    /// The folder of the game's data, where the game keeps its local store.
    static std::string DefaultFolder();

private:
    struct Step {
        std::string Call;
        std::string Error;
    };

    /// The error of the next step of that call, or empty; "Silent" and "Lost" are returned as they are.
    std::string TakeStep(const std::string& call);
    void Answer(std::function<void()> answer);
    /// Whether the scripted outcome of a call ends it: "Silent" answers nothing, any other error fails it.
    bool EndsByScript(const std::string& error, const OnFailure& onFailure);
    static RuStoreError MakeError(const std::string& error);
    void ReadScript();
    void WriteScript() const;
    void Load();
    void Save() const;

    std::string _folder;
    float _delay = 0;
    bool _device = false;
    std::deque<Step> _steps;
    std::vector<ProductPurchase> _purchases;
};

}
