/*
 * Grants waiting purchases one popup at a time: a check runs when the search for open purchases
 * ends, when a purchase is queued, and at each popup closed after a first success.
 */
#include "meta/payments/PendingPurchaseHandler.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PendingPurchaseHandler, Component) {
    METHOD(CheckCompleted);
}

void PendingPurchaseHandler::WhenStarted() {
    if (HasProfile()) {
        // A check of an earlier start may find a purchase after this one has ended.
        Profile().Purchases().OnPurchaseQueued().Add(*this, &PendingPurchaseHandler::CheckCompleted);
    }
    // The search may end after this component is gone, so the callback tests a handle before using
    // it.
    const Handle<PendingPurchaseHandler> self = this;
    Purchaser::CheckPendingPurchases([self] {
        if (self) {
            self->CheckCompleted();
        }
    });
}

void PendingPurchaseHandler::CheckCompleted() {
    if (_destroyed || !HasProfile()) {
        return;
    }
    if (!Profile().Purchases().TryCompletePurchase()) {
        return;
    }
    // Removing first keeps a single subscription however often a check succeeds; with two, one
    // closed popup would run the check twice.
    UI::OnPopupClosed.Remove(*this, &PendingPurchaseHandler::CheckCompleted);
    UI::OnPopupClosed.Add(*this, &PendingPurchaseHandler::CheckCompleted);
}

void PendingPurchaseHandler::WhenDestroyed() {
    _destroyed = true;
    UI::OnPopupClosed.Remove(*this, &PendingPurchaseHandler::CheckCompleted);
    if (HasProfile()) {
        Profile().Purchases().OnPurchaseQueued().Remove(*this, &PendingPurchaseHandler::CheckCompleted);
    }
}

}
