/*
 * Binds the plate's four handles by name so that a template can fill them; there is no behaviour
 * here.
 */
#include "meta/events/roulette/RouletteAnnounceUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(RouletteAnnounceUI, Component) {
    FIELD(Rect);
    FIELD(Text);
    FIELD(Icon);
    FIELD(AmountText);
}

}
