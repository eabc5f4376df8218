#pragma once

#include "battle/runtime/arena/Landscape.h"

namespace game {

/// The landscape of a tower-defence arena, with the two places that the towers need of it.
class TurrholdLandscape final : public Landscape {
public:
    Handle<Transform> FocusPoint;         ///< Tower visuals turn towards it; may be none.
    Handle<Transform> TowersSRPFastRoot;  ///< Fighting towers in their batched look go under it; may be none.
};

}
