/*
 * Fills and closes the popup of a failed purchase. PurchaseUIHandler passes the error code to
 * Init, which puts the text from CodeName into the localised message. The OK button, wired in
 * WhenCreated, and the close-button interface both end in Close, which leaves the closing to the
 * modal window.
 */
#include "meta/payments/PurchasingErrorPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(PurchasingErrorPopup, Component) {
    FIELD(ModalWindow);
    FIELD(OkButton);
    FIELD(ErrorCodeText).Optional();
    METHOD(Close);
}

std::string PurchasingErrorPopup::CodeName(PurchaseErrorCode code) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a code is added.
    switch (code) {
    case PurchaseErrorCode::None:
        return "None";
    case PurchaseErrorCode::Unknown:
        return "Unknown";
    case PurchaseErrorCode::UserCancelled:
        return "UserCancelled";
    case PurchaseErrorCode::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseErrorCode::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseErrorCode::NetworkError:
        return "NetworkError";
    case PurchaseErrorCode::ServerValidationFailed:
        return "ServerValidationFailed";
    case PurchaseErrorCode::InvalidReceipt:
        return "InvalidReceipt";
    case PurchaseErrorCode::AlreadyPurchasing:
        return "AlreadyPurchasing";
    case PurchaseErrorCode::StoreNotInitialized:
        return "StoreNotInitialized";
    case PurchaseErrorCode::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseErrorCode::WrongEmail:
        return "WrongEmail";
    case PurchaseErrorCode::NotFound:
        return "NotFound";
    }
    // Reached by a number that is no member of the enum: 42 gives the text 42.
    return std::to_string(static_cast<int32_t>(code));
}

void PurchasingErrorPopup::WhenCreated() {
    OkButton->onClick().Add(this, &PurchasingErrorPopup::Close);
}

void PurchasingErrorPopup::Init(PurchaseErrorCode code) {
    // Without the label the popup still works, only without naming the error.
    if (ErrorCodeText) {
        ErrorCodeText->SetText(Localized("purchase_error_code", CodeName(code)));
    }
}

void PurchasingErrorPopup::Close() {
    ModalWindow->Close();
}

}
