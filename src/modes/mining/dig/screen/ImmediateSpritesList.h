#pragma once

#include "modes/mining/dig/screen/ISpritesList.h"

namespace game {

/// A stack that shows every change at once, at full alpha.
class ImmediateSpritesList final : public ISpritesList {
public:
    const std::vector<VisibleSprite>& SortedSprites() const override { return _sortedSprites; }
    Event<>& OnChanged() override { return _onChanged; }
    /// Sorts by order and drops the entries without a sprite.
    void SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) override;

private:
    std::vector<VisibleSprite> _sortedSprites;
    Event<> _onChanged;
};

}
