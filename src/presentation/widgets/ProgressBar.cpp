#include "presentation/widgets/ProgressBar.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ProgressBar, Slider) {}

void ProgressBar::OnPotentialDrag(PointerEvent& event) {
    if (IsInteractable()) {
        Slider::OnPotentialDrag(event);
    }
}

}
