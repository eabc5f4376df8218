#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"

#include <map>
#include <optional>
#include <vector>

namespace game {

class ArenaData;
class IdleMinerArena;
class IdleMinerObject;
class IdleMinerOrePresetConfig;
class IdleMinerRewardDrop;

/// Lays reward drops on the idle-miner board, brings them back when the mine is loaded, and forgets them once they are
/// collected. Spawned drops live in the arena record's PendingDrops, collected drops of the template in its
/// CollectedSceneDropIds.
class IdleMinerDropSystem final : public Object {
public:
    using OrePresets = std::map<Vector2Int, Ref<IdleMinerOrePresetConfig>>;

    Handle<IdleMinerArena> Arena;

    void Initialize(Handle<IdleMinerArena> arena);
    /// On the anchor cell of a mined-out ore.
    void SpawnRewardDrop(IdleMinerObject& clearedObject, const std::optional<RewardPick>& pick,
                         const Ref<ArenaData>& arenaData);
    /// `orePresets` maps the anchor cell of every ore of the template to its kind, cleared ones included.
    void RestorePendingDrops(const Ref<ArenaData>& arenaData, const OrePresets* orePresets);
    void InitializeSceneDrops(const std::vector<Handle<IdleMinerRewardDrop>>& sceneDrops,
                              const Ref<ArenaData>& arenaData);
    void OnRewardDropCollected(IdleMinerRewardDrop* drop, const Ref<ArenaData>& arenaData);

private:
    Handle<IdleMinerRewardDrop> Place(const Handle<IdleMinerRewardDrop>& dropTemplate, Vector2Int cell,
                                      const Ref<IReward>& reward, const std::string& rewardId);
};

}
