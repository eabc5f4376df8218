/*
 * Animates the waiting message of a purchase and offers a way to cancel it. Once started, a
 * routine keeps redrawing the text with a changing number of dots. Cancel callbacks gather in a
 * list until the button or the back key, which share one handler, runs and empties it.
 */
#include "meta/payments/PurchaseProccessingUI.h"

#include "core/routines/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(PurchaseProccessingUI, Component) {
    FIELD(CancelPurchase);
    FIELD(Key);
    FIELD(Text);
    METHOD(OnCancelPressed);
}

namespace {

constexpr float DotsPeriod = 0.5f;
constexpr int MostDots = 3;

}

void PurchaseProccessingUI::WhenEnabled() {
    AndroidBackButton::Register({this, &PurchaseProccessingUI::HandleBackButton});
}

void PurchaseProccessingUI::WhenDisabled() {
    // Must name the same object and method as the registration, so that this handler is the one
    // removed.
    AndroidBackButton::Unregister({this, &PurchaseProccessingUI::HandleBackButton});
}

void PurchaseProccessingUI::WhenStarted() {
    // The text is set first because AnimateDots takes its base from the label.
    Text->SetText(Localized(Key));
    StartRoutine(AnimateDots());
}

/// Real time, so that a paused game still shows the purchase alive.
Routine PurchaseProccessingUI::AnimateDots() {
    std::string base = Text->GetText();
    // Removes the message's own dots, so "Wait..." does not show up to six.
    std::erase(base, '.');
    // Counts 1, 2, 3, 0 and round again: after three, (3 + 1) % 4 gives 0. A full cycle takes two
    // seconds.
    for (int dots = 1;; dots = (dots + 1) % (MostDots + 1)) {
        co_yield Wait::Realtime(DotsPeriod);
        Text->SetText(base + std::string(dots, '.'));
    }
}

void PurchaseProccessingUI::ActivateCancelPurchaseOnce(std::function<void()> callback) {
    CancelPurchase->SetActive(true);
    _cancelCallbacks.push_back(std::move(callback));
    // Clearing first leaves one listener however often this is called.
    CancelPurchase->onClick().Clear();
    CancelPurchase->onClick().Add(this, &PurchaseProccessingUI::OnCancelPressed);
}

void PurchaseProccessingUI::OnCancelPressed() {
    // Hidden before the callbacks run, so one that offers cancelling again keeps its button
    // visible.
    CancelPurchase->SetActive(false);
    // The list is moved out first, so callbacks added during the loop wait for the next press.
    const std::vector<std::function<void()>> callbacks = std::move(_cancelCallbacks);
    _cancelCallbacks.clear();
    for (const std::function<void()>& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

void PurchaseProccessingUI::HandleBackButton() {
    if (CancelPurchase->GetSceneObject().IsActiveSelf()) {
        OnCancelPressed();
    }
}

}
