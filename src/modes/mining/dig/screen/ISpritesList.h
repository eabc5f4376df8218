#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "modes/mining/dig/screen/SpriteWithOrder.h"

#include <vector>

namespace game {

/// A stack of sprites that a cell view shows, in drawing order.
class IReadOnlySpritesList : public virtual Object {
public:
    virtual const std::vector<VisibleSprite>& SortedSprites() const = 0;
    /// Raised whenever the sprites or their alphas change.
    virtual Event<>& OnChanged() = 0;
};

/// A stack whose sprites are set as a whole.
class ISpritesList : public IReadOnlySpritesList {
public:
    virtual void SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) = 0;

    void SetSingleSprite(const Ref<engine::Sprite>& sprite, std::int32_t order);
};

}
