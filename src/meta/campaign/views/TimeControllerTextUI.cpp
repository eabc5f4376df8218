/*
 * Describes the label field to reflection, so that it can be assigned.
 */
#include "meta/campaign/views/TimeControllerTextUI.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(TimeControllerTextUI, Component) {
    FIELD(Text);
}

}
