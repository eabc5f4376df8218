/*
 * Registers the tile's scene references for reflection; the claim effect may stay unset, so
 * ShowItem tests it first.
 */
#include "meta/events/frontier/screens/FrontierTreasuryItemUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(FrontierTreasuryItemUI, Component) {
    FIELD(Item);
    FIELD(LevelText);
    FIELD(CollectedMark);
    FIELD(LockedMark);
    FIELD(ClaimEffect).Optional();
}

}
