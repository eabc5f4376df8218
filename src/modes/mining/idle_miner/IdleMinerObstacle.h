/*
 * Fills in the board object's interface for an obstacle, whose covered cells follow from the size
 * in its config.
 */
#pragma once

#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerObstacleConfig.h"

namespace game {

/// Rock that blocks the workers' way and cannot be mined.
class IdleMinerObstacle final : public IdleMinerObject {
public:
    IdleMinerObstacleConfig ObjectConfig;

    IdleMinerObjectType Type() const override { return IdleMinerObjectType::Obstacle; }
    Vector2Int Size() const override { return ObjectConfig.Size; }
    // Load calls this on every object; an obstacle simply keeps its template's look.
    void RefreshVisual() override {}
    void ShowRewardVisual() override;
    void PlayCollectionAnimation() override;
};

}
