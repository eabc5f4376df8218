#pragma once

#include "core/random/SystemRandom.h"
#include "engine/object/Handle.h"

#include <map>
#include <vector>

namespace game {

class Unit;
class VirusLabBattle;
class VirusLabQuestItemConfig;
class VirusLabQuestItemSpawn;
class VirusLabSpawnPoint;

/// The level-wide stock of quest items that living enemies of any respawning point may carry: handed out to match
/// the current demand, regenerated over real time, saved across scenes.
class VirusLabGlobalQuestItems final : public virtual Object {
public:
    std::vector<Ref<VirusLabQuestItemSpawn>> Spawns;
    std::map<const VirusLabQuestItemConfig*, Ref<VirusLabQuestItemSpawn>> SpawnsByItem;
    std::vector<Handle<VirusLabSpawnPoint>> CandidatePoints;
    std::vector<Handle<Unit>> CandidateUnits;
    SystemRandom Random;

    explicit VirusLabGlobalQuestItems(VirusLabBattle& battle);

    /// Restores each spawn from its saved record and regenerates it.
    void Init(const std::vector<Ref<VirusLabQuestItemSpawn>>& spawns);
    /// Hands items to living enemies of respawning points in available rooms.
    void Distribute(const std::vector<Handle<VirusLabSpawnPoint>>& points, bool withChestKeys);
    bool HasItem(const VirusLabQuestItemConfig* item) const;
    bool IsDropAvailable(const VirusLabQuestItemConfig* item) const;
    /// A carrier of the item died; the item leaves the stock whether or not it drops.
    void HandleUnitDeath(const VirusLabQuestItemConfig* item);
    int GetDemand(const VirusLabQuestItemSpawn& spawn) const;
    /// Items on enemies are saved as ready.
    void Save(const VirusLabQuestItemSpawn& spawn) const;

private:
    VirusLabBattle& _battle;

    void CollectCandidates(const std::vector<Handle<VirusLabSpawnPoint>>& points);
    void HandOut(VirusLabQuestItemSpawn& spawn);
    void ShuffleCandidates();
};

}
