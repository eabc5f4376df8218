#include "presentation/widgets/CloseButton.h"

#include "engine/reflect/Describe.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(CloseButton, Component) {
    METHOD(Close);
}

void CloseButton::Close() {
    if (const auto handler = GetComponentInParent<IHandler>()) {
        handler->Close();
    }
}

void CloseButton::WhenCreated() {
    GetComponent<Button>()->onClick().Add(this, &CloseButton::Close);
}

}
