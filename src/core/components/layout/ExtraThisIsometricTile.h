#pragma once

#include "engine/render/Tile.h"

namespace game {

/// A rule tile that takes some other tiles for its own kind.
class ExtraThisIsometricTile final : public RuleTile {
public:
    std::vector<Ref<Tile>> ThisTiles;

    bool RuleMatch(int rule, const Tile* other) const override;
};

}
