#include "presentation/widgets/PointerClickHandler.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(PointerClickHandler, Component) {}

void PointerClickHandler::OnPointerClick(PointerEvent& event) {
    if (Handler) {
        Handler->OnPointerClick(event);
    }
}

}
