#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>

namespace game {

class CellSprites;
class MiningDependenciesUI;

/// Keeps the fades of the cells' stacks going across changes of the field: before a cell changes it tracks the
/// stacks of that cell and its eight neighbours, advances them every frame until their fades end, and hands a
/// tracked stack to a view that scrolls onto its position.
class CellSpritesUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;

    /// The stacks that are fading or may start to fade.
    const std::map<Vector2Int, Ref<CellSprites>>& UpdatingSprites() const { return _updatingSprites; }
    /// The tracked stack of the position, else a new one with its fades completed.
    Ref<CellSprites> GetCellSpritesForUI(std::int32_t x, std::int32_t y);
    void OnBeforeCellChanged(std::int32_t x, std::int32_t y);

private:
    std::map<Vector2Int, Ref<CellSprites>> _updatingSprites;

    void WhenStarted() override;
    void EachFrame() override;
    void Track(std::int32_t x, std::int32_t y);
    Ref<CellSprites> CreateCompleted(std::int32_t x, std::int32_t y);
};

}
