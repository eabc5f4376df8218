#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/scene/Component.h"

namespace game {

class DropItemConfig;

/// The base of the markers that a landscape turns into its lists of placed units and drops.
class ScatterInEditor : public Component {};

/// Marks where a unit stands when its arena is entered.
class UnitSpawnPointInEditor final : public ScatterInEditor {
public:
    UnitConfigRef Unit;
};

/// Marks where a drop lies when its arena is entered.
class DropSpawnPointInEditor final : public ScatterInEditor {
public:
    Ref<DropItemConfig> Drop;
};

}
