/*
 * Describes the panel's window field as optional, since Init() can supply it later.
 */
#include "meta/campaign/stage_modes/AlternativeModePanel.h"

#include "engine/reflect/Describe.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(AlternativeModePanel, Component) {
    FIELD(ModalWindow).Optional();
}

}
