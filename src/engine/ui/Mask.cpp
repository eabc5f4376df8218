/*
 * Describes both masks for reflection; RectMask has no fields to describe.
 */
#include "engine/ui/Mask.h"

#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE(RectMask, Component) {}

DESCRIBE(Mask, Component) {
    FIELD(ShowGraphic);
}

}
