/*
 * Describes a star's two images, of which only Icon is required.
 */
#include "meta/menu/ItemIconRankUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(ItemIconRankUI, Component) {
    FIELD(Icon);
    FIELD(Background).Optional();
}

}
