/*
 * Manages a stock of quest items that belong to the whole lab and hands them to living units of
 * spawn points. Init must run first: it restores each stock from the saved record and refreshes it
 * for the time passed. Distribute then moves pieces from Ready to OnUnits, and HandleUnitDeath
 * takes one off OnUnits. The record holds only the sum of the two counts and a timestamp.
 */
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "meta/profile/TimeComponent.h"
#include "modes/virus_lab/navigation/VirusLabRooms.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemSpawn.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabRegen.h"

#include <algorithm>

namespace game {

namespace {

/// Global spawns are saved under this point id.
constexpr int GlobalPointId = 0;

}

VirusLabGlobalQuestItems::VirusLabGlobalQuestItems(VirusLabBattle& battle) : _battle(battle) {}

void VirusLabGlobalQuestItems::Init(const std::vector<Ref<VirusLabQuestItemSpawn>>& spawns) {
    Spawns.clear();
    SpawnsByItem.clear();
    const int now = TimeComponent::Timestamp();
    VirusLabComponent& lab = _battle.VirusLab();
    for (const Ref<VirusLabQuestItemSpawn>& spawn : spawns) {
        if (!spawn || !spawn->Item) {
            continue;
        }
        // Pieces that were on units when the record was saved come back as ready ones, since the
        // record holds the sum: 2 on units and 1 ready are restored as 0 and 3.
        spawn->OnUnits = 0;
        const auto saved = lab.TryGetQuestItemRegen(GlobalPointId, spawn->Item->ItemId);
        if (saved) {
            // A saved count above the present maximum is cut down to it, so 5 saved with a maximum
            // of 3 gives 3.
            spawn->Ready = std::min(saved->first, spawn->MaxCount);
            spawn->Timestamp = saved->second;
        } else {
            spawn->Ready = spawn->MaxCount;
            spawn->Timestamp = now;
        }
        const int interval = spawn->RegenSeconds();
        if (VirusLabRegen::Refresh(spawn->Ready, spawn->Timestamp, spawn->MaxCount, interval, now, 1)) {
            Save(*spawn);
        }
        Spawns.push_back(spawn);
        SpawnsByItem[spawn->Item.Get()] = spawn;
    }
}

void VirusLabGlobalQuestItems::CollectCandidates(const std::vector<Handle<VirusLabSpawnPoint>>& points) {
    CandidatePoints.clear();
    CandidateUnits.clear();
    for (const Handle<VirusLabSpawnPoint>& point : points) {
        if (!point || point->SpawnOnce || point->HasSpawnCondition) {
            continue;
        }
        if (!_battle.Rooms->IsAvailable(point->GetTransform().Position2D())) {
            continue;
        }
        for (const Handle<Unit>& unit : point->AliveUnits()) {
            if (unit && !unit->Health->IsDead) {
                // Both lists grow together, so the same index always names a unit and the point it
                // came from. HandOut depends on this pairing.
                CandidatePoints.push_back(point);
                CandidateUnits.push_back(unit);
            }
        }
    }
}

void VirusLabGlobalQuestItems::Distribute(const std::vector<Handle<VirusLabSpawnPoint>>& points, bool withChestKeys) {
    if (Spawns.empty()) {
        return;
    }
    // The candidates are gathered once for all spawns, so one unit may receive several different
    // items in the same round.
    CollectCandidates(points);
    if (CandidateUnits.empty()) {
        return;
    }
    for (const Ref<VirusLabQuestItemSpawn>& spawn : Spawns) {
        if (withChestKeys || !_battle.IsChestKey(spawn->Item)) {
            HandOut(*spawn);
        }
    }
}

void VirusLabGlobalQuestItems::ShuffleCandidates() {
    // Shuffles from the end, swapping the last open slot with a random one at or before it. This
    // relies on NextInt leaving out its upper bound: with three candidates the first draw must be
    // 0 to 2. Both lists get the same swaps to keep their pairs intact.
    for (int index = static_cast<int>(CandidateUnits.size()); index >= 2; --index) {
        const int other = Random.NextInt(0, index);
        std::swap(CandidatePoints[static_cast<size_t>(other)], CandidatePoints[static_cast<size_t>(index - 1)]);
        std::swap(CandidateUnits[static_cast<size_t>(other)], CandidateUnits[static_cast<size_t>(index - 1)]);
    }
}

void VirusLabGlobalQuestItems::HandOut(VirusLabQuestItemSpawn& spawn) {
    // The smallest of stock, demand and candidates decides: 5 ready, a demand of 3 and 2 units
    // give 2.
    const int wanted = std::min({spawn.Ready, GetDemand(spawn), static_cast<int>(CandidateUnits.size())});
    if (wanted < 1) {
        return;
    }
    ShuffleCandidates();
    const bool isKey = _battle.IsChestKey(spawn.Item);
    int given = 0;
    for (size_t index = 0; index < CandidateUnits.size() && given < wanted; ++index) {
        const Handle<VirusLabSpawnPoint>& point = CandidatePoints[index];
        const Handle<Unit>& unit = CandidateUnits[index];
        // A unit holds at most one chest key from here. Skipped units do not count as given, so
        // the loop goes on to later candidates and may end with fewer than wanted.
        if (isKey && point->HasChestKey(*unit)) {
            continue;
        }
        point->AddQuestItemToUnit(*unit, spawn.Item);
        ++given;
    }
    if (given > 0) {
        // Handing out leaves the saved sum as it was: 0 on units and 3 ready become 2 and 1 after
        // giving 2.
        spawn.OnUnits += given;
        spawn.Ready -= given;
        Save(spawn);
    }
}

bool VirusLabGlobalQuestItems::HasItem(const VirusLabQuestItemConfig* item) const {
    return SpawnsByItem.contains(item);
}

bool VirusLabGlobalQuestItems::IsDropAvailable(const VirusLabQuestItemConfig* item) const {
    const auto found = SpawnsByItem.find(item);
    if (found == SpawnsByItem.end()) {
        return false;
    }
    const Ref<VirusLabQuestItemConfig>& config = found->second->Item;
    if (!VirusLabQuestItemRules::IsQuestItemUseful(_battle, config)) {
        return false;
    }
    if (found->second->OnlyWhenNeeded) {
        return VirusLabQuestItemRules::IsGlobalQuestItemNeeded(_battle, config);
    }
    return true;
}

void VirusLabGlobalQuestItems::HandleUnitDeath(const VirusLabQuestItemConfig* item) {
    const auto found = SpawnsByItem.find(item);
    if (found == SpawnsByItem.end()) {
        return;
    }
    VirusLabQuestItemSpawn& spawn = *found->second;
    // The regeneration clock starts only when the stock was still full, so this test must come
    // before the decrement. With a maximum of 3, the first death sets the timestamp; a second one
    // finds a sum of 2 and leaves it, since a reset would throw away the time already waited.
    if (spawn.OnUnits + spawn.Ready >= spawn.MaxCount) {
        spawn.Timestamp = TimeComponent::Timestamp();
    }
    spawn.OnUnits -= 1;
    Save(spawn);
}

int VirusLabGlobalQuestItems::GetDemand(const VirusLabQuestItemSpawn& spawn) const {
    const Ref<VirusLabQuestItemConfig>& item = spawn.Item;
    if (!VirusLabQuestItemRules::IsQuestItemUseful(_battle, item)) {
        return 0;
    }
    // Chest keys take their demand from a rule of their own, and OnUnits is not subtracted from it
    // here.
    if (_battle.IsChestKey(item)) {
        return std::max(0, VirusLabQuestItemRules::GetGlobalChestKeyDemand(_battle, item));
    }
    // Pieces already on units cover part of the demand: 4 wanted with 3 on units leaves 1, and 2
    // wanted with 3 on units is raised from -1 to 0.
    return std::max(0, VirusLabQuestItemRules::GetQuestItemDemand(_battle, item) - spawn.OnUnits);
}

void VirusLabGlobalQuestItems::Save(const VirusLabQuestItemSpawn& spawn) const {
    _battle.VirusLab().SaveQuestItemRegen(GlobalPointId, spawn.Item->ItemId, spawn.OnUnits + spawn.Ready,
                                          spawn.Timestamp);
}

}
