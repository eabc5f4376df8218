#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class MiningDependenciesUI;

/// The root of every effect of the mining window: the field cell it belongs to and the window's parts.
class MiningEffect final : public Component {
public:
    Vector2Int CellPosition() const { return _cellPosition; }
    const Handle<MiningDependenciesUI>& Dependencies() const { return _dependencies; }

    void Initialize(Vector2Int cellPosition, Handle<MiningDependenciesUI> dependencies);

private:
    Vector2Int _cellPosition;
    Handle<MiningDependenciesUI> _dependencies;
};

}
