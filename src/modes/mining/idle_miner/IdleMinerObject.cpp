/*
 * Gives board objects their place and identity, and the default reactions that the kinds override
 * or inherit. Load runs once the cell is known, and the other methods rely on what it sets.
 */
#include "modes/mining/idle_miner/IdleMinerObject.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"

namespace game {

DESCRIBE(IdleMinerObject, Component) {
    FIELD(SpriteRenderer).Optional();
}

void IdleMinerObject::OnMiningCompleted() {
    ShowRewardVisual();
}

void IdleMinerObject::Load(Vector2Int cell, Handle<IdleMinerArena> arena) {
    CellPosition = cell;
    Id = engine::Format("{0}_{1}", cell.X, cell.Y);
    Arena = arena;
    CalculateOccupiedCells();
    RefreshVisual();
    // The hook comes last, so that a subclass finds the id, arena and cells already set.
    OnLoaded();
}

void IdleMinerObject::CalculateOccupiedCells() {
    const Vector2Int size = Size();
    OccupiedCells.clear();
    for (int i = 0; i < size.X; ++i) {
        for (int j = 0; j < size.Y; ++j) {
            // A 2 x 2 object at (3, 4) covers (3, 4), (3, 5), (4, 4) and (4, 5), and its id is
            // "3_4".
            OccupiedCells.push_back({CellPosition.X + i, CellPosition.Y + j});
        }
    }
}

bool IdleMinerObject::IsAvailableToMine() const {
    if (!IdleMinerGame::Active) {
        return false;
    }
    return IdleMinerGame::IsObjectAvailableToMine(Handle<IdleMinerObject>(const_cast<IdleMinerObject*>(this)));
}

Ref<engine::Sprite> IdleMinerObject::GetSprite() const {
    return SpriteRenderer ? SpriteRenderer->Sprite : nullptr;
}

void IdleMinerObject::OnRewardsCollected() {
    PlayCollectionAnimation();
}

}
