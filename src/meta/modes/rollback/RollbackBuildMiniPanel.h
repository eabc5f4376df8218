#pragma once

#include "engine/scene/Component.h"
#include "meta/modes/rollback/RollbackChainConfig.h"

namespace engine {
class Image;
}

namespace game {

class TitleWithDescriptionShowTooltip;

/// The run's build in the status strip, with its texts in a tooltip.
class RollbackBuildMiniPanel final : public Component {
public:
    Handle<engine::Image> Icon;                       ///< Optional.
    Handle<TitleWithDescriptionShowTooltip> Tooltip;  ///< Optional.

    void SetTo(const RollbackChainConfig::BuildType& build);
};

}
