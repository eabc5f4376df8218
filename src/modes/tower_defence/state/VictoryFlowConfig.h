#pragma once

#include "engine/object/Object.h"

namespace game {

/// The pauses of the tower-defence victory sequence.
class VictoryFlowConfig final : public virtual Object {
public:
    float FxDuration = 1.5f;             ///< Seconds of the victory effect.
    float LootRestDelay = 1.5f;          ///< Seconds the stage reward lies before it is collected.
    float AfterDropCollectDelay = 0.5f;  ///< Seconds after the collection before the victory screen.
};

}
