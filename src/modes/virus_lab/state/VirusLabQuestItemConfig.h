#pragma once

#include "battle/units/effects/DropItemConfig.h"

#include <cstdint>

namespace game {

/// A quest item of the virus lab. It is also the drop that lies in the world for it; the run counts the items held and
/// collected by their ids.
class VirusLabQuestItemConfig final : public DropItemConfig {
public:
    std::int32_t ItemId = 0;              ///< Unique among the quest items and stable across versions.
    bool ShowPermanentEnemyMark = false;  ///< An enemy that carries it shows its mark all the time.
};

}
