/*
 * Assembles the layers of one cell: tile, locked cover and four corner quarters. Type and health
 * events replace the tile, unlock events change the cover, and the quarters listen to their cells
 * by themselves. Time matters only to the cover and the quarters' locked borders, so the fade
 * methods pass calls on to just those.
 */
#include "modes/mining/dig/screen/CellSprites.h"

#include "modes/mining/dig/IMiningCell.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/screen/MiningScreenCells.h"

namespace game {

// Members are initialised in the order of their declaration, so _ourCell must stay declared before
// _keptCell, which reads it. In the quarters' last two arguments -1 means left or up and 1 means
// right or down.
CellSprites::CellSprites(MiningGame& mining, std::int32_t x, std::int32_t y)
    : _mining(mining),
      _x(x),
      _y(y),
      _ourCell(&MiningScreenCells::CellAt(mining, x, y)),
      _keptCell(MiningScreenCells::Keep(*_ourCell)),
      _tiles(New<ImmediateSpritesList>()),
      _locked(New<AnimatedSpritesList>(MiningScreenCells::LockedFadeSpeed(mining))),
      _leftTop(New<CellCornerSprites>(mining, x, y, -1, -1)),
      _leftBottom(New<CellCornerSprites>(mining, x, y, -1, 1)),
      _rightTop(New<CellCornerSprites>(mining, x, y, 1, -1)),
      _rightBottom(New<CellCornerSprites>(mining, x, y, 1, 1)) {
    _ourCell->OnTypeChanged().Add(this, &CellSprites::RefreshTileSprite);
    _ourCell->OnHealthChanged().Add(this, &CellSprites::RefreshTileSprite);
    _ourCell->OnUnlockedChanged().Add(this, &CellSprites::RefreshLockedSprite);
    RefreshTileSprite();
    // A cover set here is still at alpha 0; a caller that wants the cell to look settled completes
    // the fades afterwards.
    RefreshLockedSprite();
}

void CellSprites::ForceCompleteAnimations() {
    _locked->ForceCompleteAnimations();
    for (CellCornerSprites* corner : {&LeftTop(), &LeftBottom(), &RightTop(), &RightBottom()}) {
        corner->ForceCompleteAnimations();
    }
}

bool CellSprites::HasAnythingToUpdate() const {
    bool any = _locked->HasAnythingToUpdate();
    for (const CellCornerSprites* corner : {&LeftTop(), &LeftBottom(), &RightTop(), &RightBottom()}) {
        any = any || corner->HasAnythingToUpdate();
    }
    return any;
}

void CellSprites::Update(float deltaTime) {
    _locked->Update(deltaTime);
    for (CellCornerSprites* corner : {&LeftTop(), &LeftBottom(), &RightTop(), &RightBottom()}) {
        corner->Update(deltaTime);
    }
}

void CellSprites::RefreshTileSprite() {
    const MiningConfig::TilesSpritesData* tile =
        MiningScreenCells::ConfigOf(_mining).Sprites.GetTileSprites(_ourCell->Type());
    // A type without tile data clears the tile layer.
    const Ref<engine::Sprite> sprite = tile ? tile->GetSpriteByHealth(_ourCell->Health()) : nullptr;
    _tiles->SetSingleSprite(sprite, MiningHelper::GetCellOrder(_ourCell->Type()));
}

void CellSprites::RefreshLockedSprite() {
    if (_ourCell->IsUnlocked()) {
        // Giving no sprite leaves the cover without an active one, so a visible cover fades out
        // instead of vanishing.
        _locked->SetSingleSprite(nullptr, 0);
        return;
    }
    _locked->SetSingleSprite(MiningScreenCells::ConfigOf(_mining).Sprites.LockedSprites.Main, 1);
}

}
