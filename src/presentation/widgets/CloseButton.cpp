#include "presentation/widgets/CloseButton.h"

#include "engine/reflect/Describe.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(CloseButton, Component) {
    METHOD(Close);
}

void CloseButton::Close() {
    const Handle<IHandler> nearest = GetComponentInParent<IHandler>();
    if (!nearest) {
        return;
    }
    const auto* holder = dynamic_cast<const Component*>(nearest.Get());
    if (!holder) {
        nearest->Close();
        return;
    }
    // As with the back key, another handler beside the window decides how the window closes.
    for (const Handle<IHandler>& handler : holder->GetComponents<IHandler>()) {
        if (!dynamic_cast<const ModalWindow*>(handler.Get())) {
            handler->Close();
            return;
        }
    }
    nearest->Close();
}

void CloseButton::WhenCreated() {
    GetComponent<Button>()->onClick().Add(this, &CloseButton::Close);
}

}
