/*
 * Works out which edge and corner sprites the three neighbours of a quarter lay over its own cell,
 * once by tile order and once by locked state. Both passes share ComputeBorders and differ only in
 * how they rank a cell and look up its sprites. The constructor binds the four cells, subscribes
 * to them and computes both results; later events recompute the one they affect. Only the locked
 * borders fade, so they alone need Update.
 */
#include "modes/mining/dig/screen/CellCornerSprites.h"

#include "modes/mining/dig/IMiningCell.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/screen/MiningScreenCells.h"

#include <functional>

namespace game {

namespace {

using CornerSprites = MiningConfig::CornerSprites;

/// What a neighbour of a higher order lays over this quarter, by the orders of the quarter's four cells.
std::vector<SpriteWithOrder> ComputeBorders(const std::function<std::int32_t(const IMiningCell&)>& order,
                                            const std::function<const CornerSprites*(const IMiningCell&)>& sprites,
                                            const IMiningCell& ourCell, const IMiningCell& nxCell,
                                            const IMiningCell& nyCell, const IMiningCell& cornerCell) {
    // Ranks of our cell, the sideways neighbour, the vertical neighbour and the diagonal one, in
    // that order.
    const std::int32_t a = order(ourCell);
    const std::int32_t b = order(nxCell);
    const std::int32_t c = order(nyCell);
    const std::int32_t d = order(cornerCell);
    std::vector<SpriteWithOrder> borders;
    auto add = [&](const IMiningCell& cell, Ref<engine::Sprite> CornerSprites::* part, std::int32_t partOrder) {
        const CornerSprites* set = sprites(cell);
        // A cell without a sprite set still adds an entry, with an empty sprite;
        // AnimatedSpritesList skips such entries.
        borders.push_back(SpriteWithOrder{set ? set->*part : Ref<engine::Sprite>(), partOrder});
    };
    // The diagonal cell shows by itself only if it outranks ours and matches neither side. Ranks
    // 0, 0, 0, 1 give one outer corner; with 0, 1, 0, 1 the sideways edge of rank 1 is added
    // instead.
    if (d != c && d > a && d != b) {
        add(cornerCell, &CornerSprites::OuterCorner, d);
    }
    // Two equal higher sides merge into one inner corner: ranks 0, 2, 2 give a single sprite of
    // order 2. With 0, 1, 2 the sides differ, so both edges are added, each with its own order.
    if (b > a && b == c) {
        add(nxCell, &CornerSprites::InnerCorner, b);
    } else {
        if (b > a) {
            add(nxCell, &CornerSprites::LeftRight, b);
        }
        if (c > a) {
            add(nyCell, &CornerSprites::TopBottom, c);
        }
    }
    return borders;
}

}

CellCornerSprites::CellCornerSprites(MiningGame& mining, std::int32_t x, std::int32_t y, std::int32_t nx,
                                     std::int32_t ny)
    : _mining(mining),
      _x(x),
      _y(y),
      _nx(nx),
      _ny(ny),
      _ourCell(&MiningScreenCells::CellAt(mining, x, y)),
      _nxCell(&MiningScreenCells::CellAt(mining, x + nx, y)),
      _nyCell(&MiningScreenCells::CellAt(mining, x, y + ny)),
      _cornerCell(&MiningScreenCells::CellAt(mining, x + nx, y + ny)),
      _tileBorders(New<ImmediateSpritesList>()),
      _lockedBorders(New<AnimatedSpritesList>(MiningScreenCells::LockedFadeSpeed(mining))) {
    for (IMiningCell* cell : {_ourCell, _nxCell, _nyCell, _cornerCell}) {
        _keptCells.push_back(MiningScreenCells::Keep(*cell));
    }
    Subscribe(*_ourCell);
    Subscribe(*_nxCell);
    Subscribe(*_nyCell);
    Subscribe(*_cornerCell);
    // Events report only later changes, so the present state has to be read here. Locked borders
    // found now start at alpha 0 and fade in unless ForceCompleteAnimations is called.
    RefreshBorders();
}

void CellCornerSprites::ForceCompleteAnimations() {
    _lockedBorders->ForceCompleteAnimations();
}

bool CellCornerSprites::HasAnythingToUpdate() const {
    return _lockedBorders->HasAnythingToUpdate();
}

void CellCornerSprites::Update(float deltaTime) {
    _lockedBorders->Update(deltaTime);
}

void CellCornerSprites::Subscribe(IMiningCell& cell) {
    // All four cells lead to the same refresh, because a neighbour's change can alter this quarter
    // while our own cell stays as it was.
    cell.OnTypeChanged().Add(this, &CellCornerSprites::RefreshTileBorders);
    cell.OnHealthChanged().Add(this, &CellCornerSprites::RefreshTileBorders);
    cell.OnUnlockedChanged().Add(this, &CellCornerSprites::RefreshLockedBorders);
}

void CellCornerSprites::RefreshBorders() {
    RefreshTileBorders();
    RefreshLockedBorders();
}

void CellCornerSprites::RefreshTileBorders() {
    const MiningConfig& config = MiningScreenCells::ConfigOf(_mining);
    auto order = [](const IMiningCell& cell) { return MiningHelper::GetCellOrder(cell.Type()); };
    auto sprites = [&](const IMiningCell& cell) -> const CornerSprites* {
        const MiningConfig::TilesSpritesData* tile = config.Sprites.GetTileSprites(cell.Type());
        return tile ? tile->CornerSprites.GetSprites(_nx, _ny) : nullptr;
    };
    _tileBorders->SetActiveSprites(ComputeBorders(order, sprites, *_ourCell, *_nxCell, *_nyCell, *_cornerCell));
}

void CellCornerSprites::RefreshLockedBorders() {
    const MiningConfig& config = MiningScreenCells::ConfigOf(_mining);
    // With only ranks 0 and 1, a locked cell gets no border, since nothing can outrank it. An
    // unlocked cell with both sides locked has ranks 0, 1, 1 and gets the inner corner.
    auto order = [](const IMiningCell& cell) { return cell.IsUnlocked() ? 0 : 1; };
    auto sprites = [&](const IMiningCell&) { return config.Sprites.LockedSprites.CornerSprites.GetSprites(_nx, _ny); };
    _lockedBorders->SetActiveSprites(ComputeBorders(order, sprites, *_ourCell, *_nxCell, *_nyCell, *_cornerCell));
}

}
