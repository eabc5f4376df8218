/*
 * Keeps the drops lying on the board in step with the saved arena data. A spawned drop is placed
 * and added to the pending list, a restore rebuilds drops from that list, and a collection takes
 * the entry out again. Drops that belong to the scene have no pending entry; once collected they
 * are remembered by cell and hidden at the next initialization. Initialize has to set the arena
 * before the other methods run.
 */
#include "modes/mining/idle_miner/drops/IdleMinerDropSystem.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"

#include <algorithm>

namespace game {

namespace {

std::string CellText(Vector2Int cell) {
    return engine::Format("({0}, {1})", cell.X, cell.Y);
}

// The key under which a collected scene drop is saved, such as "3_-2" for the cell (3, -2).
// Collecting writes it and InitializeSceneDrops looks it up, so a changed format would bring drops
// back that saves list as collected.
std::string CellKey(Vector2Int cell) {
    return engine::Format("{0}_{1}", cell.X, cell.Y);
}

/// The drop configuration of the current event, through the arena's configuration when it has one.
IdleMinerRewardDropConfig* DropConfig(const Handle<IdleMinerArena>& arena) {
    const IdleMinerConfig* config = arena && arena->Config ? arena->Config.Get() : IdleMiner::Config();
    return config ? config->RewardDropConfig.Get() : nullptr;
}

std::string KindName(const IReward& reward) {
    return std::string(TypeInfo::Of(reward).ShortName());
}

}

void IdleMinerDropSystem::Initialize(Handle<IdleMinerArena> arena) {
    Arena = arena;
}

// Shared by spawning and restoring. It touches only the board: the pending entry is the caller's
// concern, since a restored drop already has one.
Handle<IdleMinerRewardDrop> IdleMinerDropSystem::Place(const Handle<IdleMinerRewardDrop>& dropTemplate, Vector2Int cell,
                                                       const Ref<IReward>& reward, const std::string& rewardId) {
    const Handle<IdleMinerRewardDrop> drop = Instantiate(dropTemplate, Arena->GetObjectsContainer());
    drop->Initialize(cell, reward, Arena, rewardId);
    Arena->AddDropToCell(cell, drop);
    return drop;
}

void IdleMinerDropSystem::SpawnRewardDrop(IdleMinerObject& clearedObject, const std::optional<RewardPick>& pick,
                                          const Ref<ArenaData>& arenaData) {
    if (!pick || !pick->Reward) {
        Log::Info("[IdleMinerDropSystem] No reward to spawn");
        return;
    }
    const IdleMinerRewardDropConfig* config = DropConfig(Arena);
    if (!config) {
        Log::Error("[IdleMinerDropSystem] IdleMiner.Config.RewardDropConfig is null! Assign it in IdleMinerConfig.");
        return;
    }
    const Handle<IdleMinerRewardDrop> dropTemplate = config->GetTemplate(pick->Reward);
    if (!dropTemplate) {
        Log::Warning("[IdleMinerDropSystem] No prefab for reward type " + KindName(*pick->Reward));
        return;
    }
    Place(dropTemplate, clearedObject.CellPosition, pick->Reward, pick->RewardId);
    // Recorded only after the drop has been placed, so the early returns above leave no pending
    // entry behind. Without arena data the drop still appears but is not saved.
    if (arenaData) {
        arenaData->PendingDrops.push_back({clearedObject.CellPosition, pick->RewardId});
    }
}

void IdleMinerDropSystem::RestorePendingDrops(const Ref<ArenaData>& arenaData, const OrePresets* orePresets) {
    if (!arenaData || arenaData->PendingDrops.empty()) {
        return;
    }
    const IdleMinerRewardDropConfig* config = DropConfig(Arena);
    if (!config) {
        Log::Warning("[IdleMinerDropSystem] Cannot restore drops: RewardDropConfig is null");
        return;
    }
    // Bad entries are only marked during the loop and removed afterwards, so the indices and the
    // reference to the current state stay valid.
    std::vector<bool> invalid(arenaData->PendingDrops.size(), false);
    int restored = 0;
    for (std::size_t index = 0; index < arenaData->PendingDrops.size(); ++index) {
        RewardDropState& state = arenaData->PendingDrops[index];
        // Without a preset map this iterator is a mere placeholder; the null test comes first in
        // the condition below, so it is never compared or dereferenced.
        const auto preset = orePresets ? orePresets->find(state.CellPosition) : OrePresets::const_iterator();
        if (!orePresets || preset == orePresets->end() || !preset->second) {
            Log::Warning("[IdleMinerDropSystem] No ore preset for saved drop at " + CellText(state.CellPosition));
            invalid[index] = true;
            continue;
        }
        const Ref<RewardByWeightWithId>& table = preset->second->DropPreset;
        // The saved id is looked up first, so that the player finds the same reward as before.
        // Only when the table does not yield it is a new one drawn.
        Ref<IReward> reward = table ? table->GetById(state.RewardId) : nullptr;
        if (!reward) {
            const std::optional<RewardPick> pick = table ? table->Pick() : std::nullopt;
            if (!pick) {
                Log::Warning(engine::Format("[IdleMinerDropSystem] Cannot repick reward for drop at {0} in preset {1}",
                                            CellText(state.CellPosition), preset->second->AssetName()));
                invalid[index] = true;
                continue;
            }
            reward = pick->Reward;
            // The new id is written back to the saved entry. Collecting matches entries by cell
            // and id, so with the old id the entry would not be found and would stay pending.
            state.RewardId = pick->RewardId;
        }
        const Handle<IdleMinerRewardDrop> dropTemplate = config->GetTemplate(reward);
        if (!dropTemplate) {
            Log::Warning("[IdleMinerDropSystem] No prefab for saved drop at " + CellText(state.CellPosition));
            invalid[index] = true;
            continue;
        }
        Place(dropTemplate, state.CellPosition, reward, state.RewardId);
        ++restored;
    }
    int removed = 0;
    std::vector<RewardDropState> kept;
    for (std::size_t index = 0; index < arenaData->PendingDrops.size(); ++index) {
        if (invalid[index]) {
            ++removed;
            continue;
        }
        // Copying the survivors in order keeps the list's sequence. With three entries and the
        // second marked, the first and third remain and removed is 1.
        kept.push_back(arenaData->PendingDrops[index]);
    }
    arenaData->PendingDrops = std::move(kept);
    Log::Info(
        engine::Format("[IdleMinerDropSystem] Restored {0} pending drops, removed {1} invalid", restored, removed));
}

void IdleMinerDropSystem::InitializeSceneDrops(const std::vector<Handle<IdleMinerRewardDrop>>& sceneDrops,
                                               const Ref<ArenaData>& arenaData) {
    if (sceneDrops.empty()) {
        return;
    }
    int initialized = 0;
    int skipped = 0;
    for (const Handle<IdleMinerRewardDrop>& drop : sceneDrops) {
        if (!drop) {
            continue;
        }
        drop->Initialize(Arena);
        const std::string key = CellKey(drop->CellPosition);
        // A drop collected earlier is deactivated and never added to its cell, so it does not
        // count as lying there.
        if (arenaData && arenaData->CollectedSceneDropIds.contains(key)) {
            drop->GetSceneObject().SetActive(false);
            ++skipped;
            continue;
        }
        // The arena may already hold this drop on its cell; the check keeps it from being added
        // twice and leaves it out of the count.
        const std::vector<Handle<IdleMinerRewardDrop>> lying = Arena->GetDropsAt(drop->CellPosition);
        if (std::find(lying.begin(), lying.end(), drop) == lying.end()) {
            Arena->AddDropToCell(drop->CellPosition, drop);
            ++initialized;
        }
    }
    Log::Info(engine::Format("[IdleMinerDropSystem] Initialized {0} scene-placed drops, skipped {1} already collected",
                             initialized, skipped));
}

void IdleMinerDropSystem::OnRewardDropCollected(IdleMinerRewardDrop* drop, const Ref<ArenaData>& arenaData) {
    if (!drop) {
        return;
    }
    // The board is cleared first and in either case; without arena data nothing is saved about the
    // collection.
    Arena->RemoveDropFromCell(drop->CellPosition, drop);
    if (arenaData) {
        auto& pending = arenaData->PendingDrops;
        // Cell and id must both match, as several drops can share a cell. Only the first match is
        // erased, so two equal drops on one cell use up one entry each.
        const auto found = std::find_if(pending.begin(), pending.end(), [drop](const RewardDropState& state) {
            return state.CellPosition == drop->CellPosition && state.RewardId == drop->RewardId;
        });
        if (found != pending.end()) {
            pending.erase(found);
        } else {
            // No pending entry means the drop was not a spawned one, so it is remembered as a
            // collected scene drop. The set ignores a key it already holds.
            arenaData->CollectedSceneDropIds.insert(CellKey(drop->CellPosition));
        }
    }
    Log::Info("[IdleMinerDropSystem] Reward drop collected at " + CellText(drop->CellPosition));
}

}
