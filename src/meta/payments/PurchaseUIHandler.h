#pragma once

#include "engine/object/Object.h"
#include "engine/scene/SceneObject.h"
#include "meta/payments/Purchaser.h"

namespace game {

class PurchaseProccessingUI;
class PurchasesConfig;

/// Follows the purchase facade for the whole run: shows the processing screen while a purchase runs, offers its
/// cancel button when the purchase waits long, and opens the error popup when one fails.
class PurchaseUIHandler final : public virtual Object {
public:
    static Ref<PurchaseUIHandler> Instance;

    /// Replaces the handler of an earlier call cleanly.
    static void CreateAndInit();
    static void ShowProcessingUI();
    static void HideProcessingUI();
    static bool IsProcessingUIActive();

    Handle<PurchaseProccessingUI> ProcessingUIInstance;

private:
    static const PurchasesConfig* Config();

    void Init();
    void Deinit();
    void OnPurchaseStarted();
    void OnPurchaseCompleted(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code);
    void OnPurchaseTimeout(const Callback& onCancel);
    void Show();
    void Hide();
};

}
