#pragma once

#include "modes/mining/dig/screen/CellCornerSprites.h"

namespace game {

/// The whole stack of one cell of the animated field: its tile by type and health, the locked cover that fades in
/// and out, and its four quarters. Built from the field as it stands and kept current through the cells' events.
class CellSprites final : public Object {
public:
    CellSprites(MiningGame& mining, std::int32_t x, std::int32_t y);

    std::int32_t X() const { return _x; }
    std::int32_t Y() const { return _y; }
    IMiningCell& OurCell() const { return *_ourCell; }
    ImmediateSpritesList& Tiles() const { return *_tiles; }
    AnimatedSpritesList& Locked() const { return *_locked; }
    CellCornerSprites& LeftTop() const { return *_leftTop; }
    CellCornerSprites& LeftBottom() const { return *_leftBottom; }
    CellCornerSprites& RightTop() const { return *_rightTop; }
    CellCornerSprites& RightBottom() const { return *_rightBottom; }

    /// The fades of the cover and of the four quarters' locked borders.
    void ForceCompleteAnimations();
    bool HasAnythingToUpdate() const;
    void Update(float deltaTime);

private:
    MiningGame& _mining;
    std::int32_t _x;
    std::int32_t _y;
    IMiningCell* _ourCell;
    Ref<Object> _keptCell;
    Ref<ImmediateSpritesList> _tiles;
    Ref<AnimatedSpritesList> _locked;
    Ref<CellCornerSprites> _leftTop;
    Ref<CellCornerSprites> _leftBottom;
    Ref<CellCornerSprites> _rightTop;
    Ref<CellCornerSprites> _rightBottom;

    void RefreshTileSprite();
    void RefreshLockedSprite();
};

}
