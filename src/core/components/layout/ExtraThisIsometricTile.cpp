/*
 * Widens what the This and NotThis rules count as the same tile, and leaves other rules to the
 * base class.
 */
#include "core/components/layout/ExtraThisIsometricTile.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(ExtraThisIsometricTile, RuleTile) {
    FIELD(ThisTiles);
}

bool ExtraThisIsometricTile::RuleMatch(int rule, const Tile* other) const {
    if (rule != This && rule != NotThis) {
        return RuleTile::RuleMatch(rule, other);
    }
    const bool isOwnKind = other == this || std::ranges::find(ThisTiles, other, &Ref<Tile>::Get) != ThisTiles.end();
    // For a foreign tile isOwnKind is false, so NotThis matches and This does not.
    return isOwnKind == (rule == This);
}

}
