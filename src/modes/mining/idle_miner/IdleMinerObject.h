#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "modes/mining/idle_miner/IdleMinerObjectType.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

class IdleMinerArena;

/// Something laid out on the idle miner's board: an ore, a chest or an obstacle. It is named by its anchor (lower-left)
/// cell as "x_y", covers the rectangle of its size from there, and gives the mining controller and the screens the
/// hooks through which its looks follow the mining.
class IdleMinerObject : public Component {
public:
    std::string Id;
    Vector2Int CellPosition;  ///< The anchor: the lower-left cell.
    Handle<IdleMinerArena> Arena;
    std::vector<Vector2Int> OccupiedCells;  ///< Column by column from the anchor.
    Handle<engine::SpriteRenderer> SpriteRenderer;

    virtual IdleMinerObjectType Type() const = 0;
    virtual Vector2Int Size() const = 0;
    virtual void OnLoaded() {}
    virtual void OnMiningStarted() {}
    virtual void OnMiningProgress(float progress) { (void)progress; }
    /// Shows the reward by default.
    virtual void OnMiningCompleted();
    virtual void OnMiningStopped() {}
    virtual void RefreshVisual() = 0;
    virtual void ShowRewardVisual() = 0;
    /// Fades the object out and destroys it.
    virtual void PlayCollectionAnimation() = 0;

    /// Called by the arena for every object of the template.
    void Load(Vector2Int cell, Handle<IdleMinerArena> arena);
    void CalculateOccupiedCells();
    /// False without a running mine.
    bool IsAvailableToMine() const;
    /// None without a renderer.
    Ref<engine::Sprite> GetSprite() const;
    /// Its reward was dropped or taken: plays the collection animation.
    void OnRewardsCollected();
};

}
