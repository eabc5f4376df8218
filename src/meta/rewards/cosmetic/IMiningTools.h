#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "meta/rewards/cosmetic/MiningToolType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace game {

using engine::Sprite;

/// How the mine's configuration shows one of its tools.
struct MiningToolLook {
    Ref<Sprite> Icon;
    Ref<Sprite> IconBack;
    std::string Caption;      ///< Text key.
    std::string Description;  ///< Text key.
};

/// The dig-down mine's tool stock as a reward sees it. The mine's component implements it and is reached through its
/// profile slot, as the modes stand above the meta-game.
class IMiningTools : public virtual Object {
public:
    /// None without a configuration, or when it has no entry for the tool.
    virtual std::optional<MiningToolLook> ToolLook(MiningToolType toolType) const = 0;
    virtual void AddToolResource(MiningToolType toolType, std::int32_t amount) = 0;
};

}
