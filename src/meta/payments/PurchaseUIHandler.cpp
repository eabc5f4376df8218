/*
 * Turns the facade's purchase events into screens: a start opens the processing screen, a
 * completion closes it and may open the error popup, and a timeout arms the cancel button of the
 * open screen. One process-wide instance keeps the handle of that screen, and Show and Hide work
 * through it. CreateAndInit has to run before the static entry points have any effect. The prefabs
 * come from the current player's configuration, so without a profile nothing is opened.
 */
#include "meta/payments/PurchaseUIHandler.h"

#include "engine/object/Statics.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchaseProccessingUI.h"
#include "meta/payments/PurchasingErrorPopup.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

Ref<PurchaseUIHandler> PurchaseUIHandler::Instance;

namespace {

ON_RESET {
    PurchaseUIHandler::Instance = nullptr;
}

bool ShowsNoError(PurchaseErrorCode code) {
    return code == PurchaseErrorCode::None || code == PurchaseErrorCode::UserCancelled ||
           code == PurchaseErrorCode::WrongEmail || code == PurchaseErrorCode::NotFound;
}

}

void PurchaseUIHandler::CreateAndInit() {
    // The old handler leaves the events first, so that one event is not answered by two handlers,
    // and closes its screen, whose handle would be lost with it.
    if (Instance) {
        Instance->Deinit();
    }
    Instance = New<PurchaseUIHandler>();
    Instance->Init();
}

void PurchaseUIHandler::ShowProcessingUI() {
    if (Instance) {
        Instance->Show();
    }
}

void PurchaseUIHandler::HideProcessingUI() {
    if (Instance) {
        Instance->Hide();
    }
}

bool PurchaseUIHandler::IsProcessingUIActive() {
    return Instance && Instance->ProcessingUIInstance;
}

const PurchasesConfig* PurchaseUIHandler::Config() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Purchases().Config().Get() : nullptr;
}

void PurchaseUIHandler::Init() {
    Purchaser::OnPurchaseStarted().Add(*this, &PurchaseUIHandler::OnPurchaseStarted);
    Purchaser::OnPurchaseCompleted().Add(*this, &PurchaseUIHandler::OnPurchaseCompleted);
    Purchaser::OnPurchaseTimeout().Add(*this, &PurchaseUIHandler::OnPurchaseTimeout);
}

void PurchaseUIHandler::Deinit() {
    Purchaser::OnPurchaseStarted().Remove(*this, &PurchaseUIHandler::OnPurchaseStarted);
    Purchaser::OnPurchaseCompleted().Remove(*this, &PurchaseUIHandler::OnPurchaseCompleted);
    Purchaser::OnPurchaseTimeout().Remove(*this, &PurchaseUIHandler::OnPurchaseTimeout);
    Hide();
}

void PurchaseUIHandler::Show() {
    // A screen already open is kept, so ShowProcessingUI followed by a purchase start gives one
    // screen, and one Hide closes it.
    if (ProcessingUIInstance) {
        return;
    }
    const PurchasesConfig* config = Config();
    if (!config || !config->PurchaseProcessingUI) {
        return;
    }
    const Handle<SceneObject> shown = Instantiate(config->PurchaseProcessingUI);
    ProcessingUIInstance = shown->GetComponent<PurchaseProccessingUI>();
}

void PurchaseUIHandler::Hide() {
    if (ProcessingUIInstance) {
        Destroy(ProcessingUIInstance->GetSceneObject());
    }
    // Cleared at once, so the next Show does not depend on when Destroy takes effect.
    ProcessingUIInstance = {};
}

void PurchaseUIHandler::OnPurchaseStarted() {
    Show();
}

void PurchaseUIHandler::OnPurchaseCompleted(const Ref<Purchaser::Purchase>& purchase, PurchaseErrorCode code) {
    Hide();
    // The popup needs both a missing purchase and a code outside the quiet set: none with
    // NetworkError opens it, none with UserCancelled does not.
    if (purchase || ShowsNoError(code)) {
        return;
    }
    const PurchasesConfig* config = Config();
    if (!config || !config->PurchasingErrorPopup) {
        return;
    }
    const Handle<SceneObject> popup = UI::ShowPopup(config->PurchasingErrorPopup);
    if (const Handle<PurchasingErrorPopup> error = popup ? popup->GetComponent<PurchasingErrorPopup>() : nullptr) {
        error->Init(code);
    }
}

void PurchaseUIHandler::OnPurchaseTimeout(const Callback& onCancel) {
    // Without an open screen there is no button to arm, and the callback is dropped.
    if (ProcessingUIInstance) {
        ProcessingUIInstance->ActivateCancelPurchaseOnce(onCancel);
    }
}

}
