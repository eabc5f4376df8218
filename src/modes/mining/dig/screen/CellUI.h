#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Image;
class Sprite;
}

namespace game {

class CellImagesUI;
class CellSprites;
class IMiningCell;
class MiningConfig;

/// One view of the grid, showing one field cell: its background, its item, its tile and locked cover with their
/// corner borders, and the marker of the tool preview.
class CellUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> BackgroundImage;
    Handle<CellImagesUI> TileImages;
    Handle<engine::Image> ItemImage;
    Handle<CellImagesUI> LockedImages;
    Handle<engine::Image> SelectedImage;
    Handle<CellImagesUI> LTTileBorders;
    Handle<CellImagesUI> LBTileBorders;
    Handle<CellImagesUI> RTTileBorders;
    Handle<CellImagesUI> RBTileBorders;
    Handle<CellImagesUI> LTLockedBorders;
    Handle<CellImagesUI> LBLockedBorders;
    Handle<CellImagesUI> RTLockedBorders;
    Handle<CellImagesUI> RBLockedBorders;

    /// The field cell shown.
    Vector2Int Position() const { return _position; }
    const Ref<game::CellSprites>& CellSprites() const { return _cellSprites; }
    IMiningCell* Cell() const { return _cell; }
    static const MiningConfig& Config();

    /// Binds the view to a field cell and its sprite stack.
    void SetTo(std::int32_t x, std::int32_t y, IMiningCell& cell, Ref<game::CellSprites> cellSprites);
    void SetSelected(bool isSelected);
    void RefreshItemSprite();
    void RefreshBackgroundSprite();
    /// The image shows exactly when it has a sprite.
    static void SetSprite(engine::Image& image, const Ref<engine::Sprite>& sprite);

private:
    Vector2Int _position;
    Ref<game::CellSprites> _cellSprites;
    IMiningCell* _cell = nullptr;
    Ref<Object> _keptCell;
};

}
