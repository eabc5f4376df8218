/*
 * Binds one cell view to a field position: the image stacks follow the lists of the given
 * CellSprites, while the item and background are read from the cell itself. SetTo may be called
 * again to move the view to another cell, and it detaches from the previous one first.
 */
#include "modes/mining/dig/screen/CellUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/IMiningCell.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "modes/mining/dig/screen/CellImagesUI.h"
#include "modes/mining/dig/screen/CellSprites.h"
#include "modes/mining/dig/screen/MiningScreenCells.h"

namespace game {

DESCRIBE(CellUI, Component) {
    FIELD(BackgroundImage);
    FIELD(TileImages);
    FIELD(ItemImage);
    FIELD(LockedImages);
    FIELD(SelectedImage);
    FIELD(LTTileBorders);
    FIELD(LBTileBorders);
    FIELD(RTTileBorders);
    FIELD(RBTileBorders);
    FIELD(LTLockedBorders);
    FIELD(LBLockedBorders);
    FIELD(RTLockedBorders);
    FIELD(RBLockedBorders);
}

// The profile's mining config has to exist by the time a view needs its default background.
const MiningConfig& CellUI::Config() {
    return *Profile().Mining().Config();
}

void CellUI::SetTo(std::int32_t x, std::int32_t y, IMiningCell& cell, Ref<game::CellSprites> cellSprites) {
    // The old stack can be released before the images are rebound, because each CellImagesUI holds
    // its own reference to the list it must still unsubscribe from.
    _cellSprites = std::move(cellSprites);
    _position = {x, y};
    TileImages->SetTo(&_cellSprites->Tiles());
    LockedImages->SetTo(&_cellSprites->Locked());
    LTTileBorders->SetTo(&_cellSprites->LeftTop().TileBorders());
    LBTileBorders->SetTo(&_cellSprites->LeftBottom().TileBorders());
    RTTileBorders->SetTo(&_cellSprites->RightTop().TileBorders());
    RBTileBorders->SetTo(&_cellSprites->RightBottom().TileBorders());
    LTLockedBorders->SetTo(&_cellSprites->LeftTop().LockedBorders());
    LBLockedBorders->SetTo(&_cellSprites->LeftBottom().LockedBorders());
    RTLockedBorders->SetTo(&_cellSprites->RightTop().LockedBorders());
    RBLockedBorders->SetTo(&_cellSprites->RightBottom().LockedBorders());
    // Runs while _keptCell still holds the previous cell; replacing that reference earlier could
    // destroy the cell before the handlers are removed.
    if (_cell) {
        _cell->OnItemChanged().Remove(this, &CellUI::RefreshItemSprite);
        _cell->OnBackgroundChanged().Remove(this, &CellUI::RefreshBackgroundSprite);
    }
    _cell = &cell;
    _keptCell = MiningScreenCells::Keep(cell);
    _cell->OnItemChanged().Add(this, &CellUI::RefreshItemSprite);
    _cell->OnBackgroundChanged().Add(this, &CellUI::RefreshBackgroundSprite);
    // The events cover only later changes, so a newly bound cell is drawn once by hand.
    RefreshItemSprite();
    RefreshBackgroundSprite();
}

void CellUI::SetSelected(bool isSelected) {
    SelectedImage->GetSceneObject().SetActive(isSelected);
}

void CellUI::RefreshItemSprite() {
    const Ref<MiningItemConfig>& item = _cell->Item();
    // A cell without an item passes no sprite, which hides the image left from the previous cell.
    SetSprite(*ItemImage, item ? item->Sprites.GetSpriteForCell(_cell->Type()) : nullptr);
}

void CellUI::RefreshBackgroundSprite() {
    Ref<engine::Sprite> sprite;
    if (const MiningBackgroundConfig* background = _cell->Background()) {
        sprite = background->GetSprite(_cell->BackgroundIndex());
    }
    // Covers both a cell with no background config and a config that yields no sprite for this
    // index.
    if (!sprite) {
        sprite = Config().Sprites.Backgrounds.Default.GetSprite({0, 0});
    }
    SetSprite(*BackgroundImage, sprite);
}

void CellUI::SetSprite(engine::Image& image, const Ref<engine::Sprite>& sprite) {
    // Switches the whole object, so anything placed below the image disappears with it.
    image.GetSceneObject().SetActive(static_cast<bool>(sprite));
    image.SetSprite(sprite);
}

}
