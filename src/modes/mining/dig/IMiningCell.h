#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "modes/mining/dig/MiningCellType.h"

#include <cstdint>

namespace game {

struct MiningBackgroundConfig;
class MiningItemConfig;

/// A cell of the dig-down field as the screen and the planner read it; subscribe to its events to hear changes.
class IMiningCell {
public:
    virtual ~IMiningCell() = default;

    virtual MiningCellType Type() const = 0;
    virtual std::int32_t Health() const = 0;
    /// The cell borders dug-out space and may be worked on.
    virtual bool IsUnlocked() const = 0;
    virtual const Ref<MiningItemConfig>& Item() const = 0;
    virtual const MiningBackgroundConfig* Background() const = 0;
    /// The tile of the background; (0, 0) without one.
    virtual Vector2Int BackgroundIndex() const = 0;

    virtual Event<>& OnTypeChanged() = 0;
    virtual Event<>& OnHealthChanged() = 0;
    virtual Event<>& OnUnlockedChanged() = 0;
    virtual Event<>& OnItemChanged() = 0;
    virtual Event<>& OnBackgroundChanged() = 0;
};

}
