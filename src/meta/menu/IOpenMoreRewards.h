#pragma once

#include "engine/object/Event.h"
#include "meta/gacha/GachaConfig.h"

#include <functional>

namespace game {

/// A reward screen that can offer to open the same chest again. The offer closes the screen without its close
/// action and hands that action to the next opening, so that a chain of openings runs it once, at its end.
class IOpenMoreRewards {
public:
    /// Receives the close action that the screen kept, for the next opening to carry on.
    using OpenMoreAction = std::function<void(Callback savedOnClose)>;

    virtual ~IOpenMoreRewards() = default;
    /// Offers the chest type's way to open again; prevOnClose runs after the screen's own close action.
    virtual void InitOpenMore(const GachaConfig::Item* item, OpenMoreAction onOpenMore, Callback prevOnClose) = 0;
};

}
