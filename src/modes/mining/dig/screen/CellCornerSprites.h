#pragma once

#include "modes/mining/dig/screen/AnimatedSpritesList.h"
#include "modes/mining/dig/screen/ImmediateSpritesList.h"

#include <cstdint>
#include <vector>

namespace game {

class IMiningCell;
class MiningGame;

/// One quarter of a cell's stack: the edges and corners that neighbours of a higher drawing order lay over it, for
/// the tiles and for the locked cover. The quarter lies toward (Nx, Ny), each -1 or +1, rows growing downward. It
/// follows its four cells through their events for as long as it lives.
class CellCornerSprites final : public Object {
public:
    CellCornerSprites(MiningGame& mining, std::int32_t x, std::int32_t y, std::int32_t nx, std::int32_t ny);

    std::int32_t X() const { return _x; }
    std::int32_t Y() const { return _y; }
    /// The cells at (X, Y), (X + Nx, Y), (X, Y + Ny) and (X + Nx, Y + Ny); the game's placeholder off the field.
    IMiningCell& OurCell() const { return *_ourCell; }
    IMiningCell& NxCell() const { return *_nxCell; }
    IMiningCell& NyCell() const { return *_nyCell; }
    IMiningCell& CornerCell() const { return *_cornerCell; }
    ImmediateSpritesList& TileBorders() const { return *_tileBorders; }
    AnimatedSpritesList& LockedBorders() const { return *_lockedBorders; }

    void ForceCompleteAnimations();
    bool HasAnythingToUpdate() const;
    void Update(float deltaTime);

private:
    MiningGame& _mining;
    std::int32_t _x;
    std::int32_t _y;
    std::int32_t _nx;
    std::int32_t _ny;
    IMiningCell* _ourCell;
    IMiningCell* _nxCell;
    IMiningCell* _nyCell;
    IMiningCell* _cornerCell;
    std::vector<Ref<Object>> _keptCells;  ///< The four cells, alive for as long as this quarter reads them.
    Ref<ImmediateSpritesList> _tileBorders;
    Ref<AnimatedSpritesList> _lockedBorders;

    void Subscribe(IMiningCell& cell);
    void RefreshBorders();
    void RefreshTileBorders();
    void RefreshLockedBorders();
};

}
