#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class CellSpritesUI;
class CellUI;
class CellsUI;
class ILevelUpdater;
class MiningDependenciesUI;
class MiningGame;

/// Binds the grid of cell views to rows of the animated field and keeps them bound as the field descends: it shifts
/// the grid by the fraction of the current level, and each time a whole level has passed moves the top row of views
/// to the bottom with the next field row. It also tells which view shows a field cell and where a cell lies now.
class LevelScrollerUI final : public Component {
public:
    Handle<MiningDependenciesUI> Dependencies;

    game::CellsUI& CellsUI() const;
    game::CellSpritesUI& CellSpritesUI() const;
    MiningGame& Mining() const;
    ILevelUpdater& LevelUpdater() const;

    void InitializeCells();
    void OnLevelProgressChanged();
    void RefreshLevelProgress();
    /// None for a cell off the grid.
    Handle<CellUI> GetCellUI(std::int32_t x, std::int32_t y) const;
    Handle<CellUI> GetCellUI(Vector2Int position) const;
    /// Extrapolated beyond the grid, and moving with its scroll.
    Vector3 GetCellUIWorldPosition(std::int32_t x, std::int32_t y) const;
    Vector3 GetCellUIWorldPosition(Vector2Int position) const;

private:
    std::int32_t _prevLevel = 0;

    void WhenStarted() override;
    void BindView(CellUI& view, std::int32_t x, std::int32_t y) const;
};

}
