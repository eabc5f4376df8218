#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class RollbackBonusStars;
class RollbackChainBonusConfig;
class TitleWithDescriptionShowTooltip;

/// One active bonus in the status strip: icon, level stars and its texts at that level in a tooltip.
class RollbackBonusMiniPanel final : public Component {
public:
    Handle<engine::Image> Icon;                       ///< Optional.
    Handle<RollbackBonusStars> Stars;                 ///< Optional.
    Handle<TitleWithDescriptionShowTooltip> Tooltip;  ///< Optional.

    void SetTo(const RollbackChainBonusConfig& bonus, int level);
};

}
