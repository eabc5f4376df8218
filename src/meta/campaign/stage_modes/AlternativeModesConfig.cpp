/*
 * Describes the list's asset by its window and entries, neither of them optional.
 */
#include "meta/campaign/stage_modes/AlternativeModesConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"

namespace game {

DESCRIBE(AlternativeModesConfig, Asset) {
    FIELD(UI);
    FIELD(Modes);
}

}
