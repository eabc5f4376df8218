/*
 * Stores the cell and the window's parts handed to Initialize; a second call simply replaces both.
 */
#include "modes/mining/dig/screen/MiningEffect.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"

namespace game {

DESCRIBE(MiningEffect, Component) {}

void MiningEffect::Initialize(Vector2Int cellPosition, Handle<MiningDependenciesUI> dependencies) {
    _cellPosition = cellPosition;
    _dependencies = dependencies;
}

}
