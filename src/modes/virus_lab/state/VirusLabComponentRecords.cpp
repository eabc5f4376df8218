// The records through which the lab's world objects keep what they have become during the run. Plain look-ups answer
// 0 or false for a missing key; the get-or-create ones add the record.
#include "modes/virus_lab/state/VirusLabComponent.h"

#include <algorithm>

namespace game {

// --- Farms ----------------------------------------------------------------------------------------------------------

VirusLabComponent::Model::FarmModel& VirusLabComponent::GetFarm(std::int32_t id) {
    // Indexing adds an empty slot for an unknown id, and the reference points into the map, so the
    // assignment below fills that slot. A slot that exists but holds a null Ref is filled the same
    // way.
    Ref<Model::FarmModel>& farm = Data().Farms[id];
    if (!farm) {
        farm = New<Model::FarmModel>();
        // The record carries its own key, so code that holds only the model can still tell which
        // farm it belongs to.
        farm->Id = id;
    }
    return *farm;
}

// The farm getters go through GetFarm, so even reading a level creates the record with the model's
// defaults. That is why they are not const, unlike the quest look-ups further down.
std::int32_t VirusLabComponent::GetFarmLevel(std::int32_t id) {
    return GetFarm(id).Level;
}

std::int32_t VirusLabComponent::GetFarmIncomeLevel(std::int32_t id) {
    return GetFarm(id).IncomeLevel;
}

std::int32_t VirusLabComponent::GetFarmCapacityLevel(std::int32_t id) {
    return GetFarm(id).CapacityLevel;
}

float VirusLabComponent::GetFarmAccumulated(std::int32_t id) {
    return GetFarm(id).Accumulated;
}

std::int32_t VirusLabComponent::GetFarmTimestamp(std::int32_t id) {
    return GetFarm(id).Timestamp;
}

// The amount and the moment it was computed are stored together, so that neither is left paired
// with an older value of the other. Unlike the upgrades, this raises no event.
void VirusLabComponent::SaveFarmAccrual(std::int32_t id, float accumulated, std::int32_t timestamp) {
    Model::FarmModel& farm = GetFarm(id);
    farm.Timestamp = timestamp;
    farm.Accumulated = accumulated;
}

// Stores the moment that HasFullFarm compares with the clock. A value below 1 keeps the farm out
// of that check.
void VirusLabComponent::SaveFarmFullTime(std::int32_t id, std::int32_t fullTime) {
    GetFarm(id).FullTime = fullTime;
}

// The level is raised before the event, so a handler that reads the farm sees the new level. Price
// and limits are not checked here.
void VirusLabComponent::UpgradeFarmLevel(std::int32_t id) {
    GetFarm(id).Level += 1;
    OnFarmChanged.Raise();
}

void VirusLabComponent::UpgradeFarmIncomeLevel(std::int32_t id) {
    GetFarm(id).IncomeLevel += 1;
    OnFarmChanged.Raise();
}

void VirusLabComponent::UpgradeFarmCapacityLevel(std::int32_t id) {
    GetFarm(id).CapacityLevel += 1;
    OnFarmChanged.Raise();
}

// Scans the existing records without creating any, so a farm that was never touched cannot count
// as full. The first match ends the search.
bool VirusLabComponent::HasFullFarm() const {
    const std::int32_t now = Timestamp();
    for (const auto& [id, farm] : Data().Farms) {
        // The bound is inclusive: with FullTime 500 the farm is full from time 500 on. With
        // FullTime 0 it is skipped, although any later time would pass the second comparison.
        if (farm && farm->FullTime >= 1 && now >= farm->FullTime) {
            return true;
        }
    }
    return false;
}

// --- Chests, once-actions, pending cutscenes, flying kills ----------------------------------------------------------

bool VirusLabComponent::IsChestOpened(std::int32_t id) const {
    return Data().OpenedChests.contains(id);
}

// The ids form a set, so marking the same chest twice changes nothing.
void VirusLabComponent::MarkChestOpened(std::int32_t id) {
    Data().OpenedChests.insert(id);
}

bool VirusLabComponent::IsOnceActionDone(std::int32_t onceId) const {
    return Data().DoneOnceActions.contains(onceId);
}

void VirusLabComponent::MarkOnceActionDone(std::int32_t onceId) {
    Data().DoneOnceActions.insert(onceId);
}

// Keeps the list free of duplicates and in the order of first adding. Adding a cutscene that
// already waits does not move it to the end.
void VirusLabComponent::AddPendingCutscene(std::int32_t cutsceneId) {
    std::vector<std::int32_t>& pending = Data().PendingCutscenes;
    if (std::find(pending.begin(), pending.end(), cutsceneId) == pending.end()) {
        pending.push_back(cutsceneId);
    }
}

// Erasing one entry is enough because AddPendingCutscene keeps ids unique. The others keep their
// order, and an id that is not waiting is ignored.
void VirusLabComponent::RemovePendingCutscene(std::int32_t cutsceneId) {
    std::vector<std::int32_t>& pending = Data().PendingCutscenes;
    const auto found = std::find(pending.begin(), pending.end(), cutsceneId);
    if (found != pending.end()) {
        pending.erase(found);
    }
}

// Times are appended as they happen, which leaves the list in ascending order while the clock does
// not run backwards. GetFlyingKillsInWindow relies on that order.
void VirusLabComponent::AddFlyingKill() {
    Data().FlyingKillTimes.push_back(Timestamp());
}

// Counting also prunes: kills older than the window are erased for good, so a later call with a
// wider window cannot get them back. At time 100 with a window of 10, the times 85, 90 and 97
// become 90 and 97, and the answer is 2.
std::int32_t VirusLabComponent::GetFlyingKillsInWindow(std::int32_t windowSeconds) {
    std::vector<std::int32_t>& kills = Data().FlyingKillTimes;
    // Widened to 64 bits before subtracting, so an extreme window cannot overflow the 32-bit time.
    const std::int64_t oldest = static_cast<std::int64_t>(Timestamp()) - windowSeconds;
    // The search stops at the first time still inside the window, and everything before it goes.
    // If none qualifies it yields end(), and the erase empties the list.
    const auto firstKept = std::find_if(kills.begin(), kills.end(), [&](std::int32_t time) { return time >= oldest; });
    kills.erase(kills.begin(), firstKept);
    return static_cast<std::int32_t>(kills.size());
}

// --- Quests ---------------------------------------------------------------------------------------------------------

const VirusLabComponent::Model::QuestModel* VirusLabComponent::FindQuest(std::int32_t id) const {
    // Find gives a pointer to the stored Ref, so there are two cases to rule out: no entry for the
    // id, and an entry whose Ref is null. Both come back as nullptr, and nothing is added.
    const Ref<Model::QuestModel>* quest = Data().Quests.Find(id);
    return quest && *quest ? quest->Get() : nullptr;
}

// A quest is taken as soon as its record exists, whatever the record holds. Each method that goes
// through GetQuest therefore makes the quest taken, including SetQuestProgress and
// ClearQuestProgress.
bool VirusLabComponent::IsQuestTaken(std::int32_t id) const {
    return FindQuest(id) != nullptr;
}

VirusLabComponent::Model::QuestModel& VirusLabComponent::GetQuest(std::int32_t id) {
    Ref<Model::QuestModel>& quest = Data().Quests[id];
    if (!quest) {
        quest = New<Model::QuestModel>();
        quest->Id = id;
    }
    return *quest;
}

// Taking a quest again only renews the time; its objective index and progress stay. ResetQuest has
// to come first for a fresh start.
void VirusLabComponent::TakeQuest(std::int32_t id) {
    GetQuest(id).TakenTime = Timestamp();
}

std::int32_t VirusLabComponent::GetQuestTakenTime(std::int32_t id) const {
    const Model::QuestModel* quest = FindQuest(id);
    return quest ? quest->TakenTime : 0;
}

std::int32_t VirusLabComponent::GetQuestObjectiveIndex(std::int32_t id) const {
    const Model::QuestModel* quest = FindQuest(id);
    return quest ? quest->ObjectiveIndex : 0;
}

// A slot that was never written reads as 0, the same value SetQuestProgress puts into the gaps it
// creates, so callers need not know how many slots exist.
std::int32_t VirusLabComponent::GetQuestProgress(std::int32_t id, std::int32_t slot) const {
    const Model::QuestModel* quest = FindQuest(id);
    // The negative test must come before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (!quest || slot < 0 || slot >= static_cast<std::int32_t>(quest->ProgressSlots.size())) {
        return 0;
    }
    return quest->ProgressSlots[static_cast<size_t>(slot)];
}

void VirusLabComponent::SetQuestProgress(std::int32_t id, std::int32_t slot, std::int32_t value) {
    // Tested before GetQuest is called, so a rejected slot does not leave behind a record that
    // IsQuestTaken would report.
    if (slot < 0) {
        // A slot comes from content: a negative one has no place to be written.
        return;
    }
    std::vector<std::int32_t>& slots = GetQuest(id).ProgressSlots;
    // The list grows just far enough to hold the slot. Writing slot 2 into a list of one value
    // resizes it to three, with slot 1 set to 0; existing values are kept.
    if (static_cast<std::int32_t>(slots.size()) <= slot) {
        slots.resize(static_cast<size_t>(slot) + 1, 0);
    }
    slots[static_cast<size_t>(slot)] = value;
}

// Emptying the list makes each slot read as 0 again. The objective index and the taken time are
// untouched.
void VirusLabComponent::ClearQuestProgress(std::int32_t id) {
    GetQuest(id).ProgressSlots.clear();
}

// Only moves the index on. The progress slots keep the values of the finished objective until
// ClearQuestProgress or new writes replace them.
void VirusLabComponent::CompleteQuestObjective(std::int32_t id) {
    GetQuest(id).ObjectiveIndex += 1;
}

// Drops the whole record, so the taken time, objective index and progress vanish together and
// IsQuestTaken turns false.
void VirusLabComponent::ResetQuest(std::int32_t id) {
    Data().Quests.Remove(id);
}

// --- Random quests --------------------------------------------------------------------------------------------------

const VirusLabComponent::Model::RandomQuestsModel* VirusLabComponent::FindRandomQuests(std::int32_t id) const {
    // Same double check as in FindQuest: the entry may be absent or hold a null Ref.
    const Ref<Model::RandomQuestsModel>* group = Data().RandomQuests.Find(id);
    return group && *group ? group->Get() : nullptr;
}

VirusLabComponent::Model::RandomQuestsModel& VirusLabComponent::GetRandomQuests(std::int32_t tagId) {
    Ref<Model::RandomQuestsModel>& group = Data().RandomQuests[tagId];
    if (!group) {
        group = New<Model::RandomQuestsModel>();
        group->TagId = tagId;
    }
    return *group;
}

// 0 stands for no current quest, both for a tag without a record and after CompleteRandomQuest has
// cleared it.
std::int32_t VirusLabComponent::GetRandomQuestId(std::int32_t tagId) const {
    const Model::RandomQuestsModel* group = FindRandomQuests(tagId);
    return group ? group->QuestId : 0;
}

std::int32_t VirusLabComponent::GetLastRandomQuestId(std::int32_t tagId) const {
    const Model::RandomQuestsModel* group = FindRandomQuests(tagId);
    return group ? group->LastQuestId : 0;
}

std::int32_t VirusLabComponent::GetRandomQuestTime(std::int32_t tagId) const {
    const Model::RandomQuestsModel* group = FindRandomQuests(tagId);
    return group ? group->Timestamp : 0;
}

std::int32_t VirusLabComponent::GetRandomQuestCount(std::int32_t tagId) const {
    const Model::RandomQuestsModel* group = FindRandomQuests(tagId);
    return group ? group->Count : 0;
}

// Count rises on each assignment, not on completion, even if the same quest is set again.
// LastQuestId is left alone until the quest is completed.
void VirusLabComponent::SetRandomQuest(std::int32_t tagId, std::int32_t questId) {
    Model::RandomQuestsModel& group = GetRandomQuests(tagId);
    group.QuestId = questId;
    group.Count += 1;
}

void VirusLabComponent::CompleteRandomQuest(std::int32_t tagId) {
    Model::RandomQuestsModel& group = GetRandomQuests(tagId);
    // Must run before QuestId is zeroed, or the finished id would be lost. With quest 7 current,
    // LastQuestId becomes 7 and QuestId 0.
    group.LastQuestId = group.QuestId;
    group.QuestId = 0;
    group.Timestamp = Timestamp();
}

// --- Saved positions and spawn points -------------------------------------------------------------------------------

void VirusLabComponent::SavePosition(std::int32_t id, Vector2 position) {
    Data().SavedPositions[id] = position;
}

// An optional keeps "nothing saved" apart from a saved position that happens to be the zero
// vector.
std::optional<Vector2> VirusLabComponent::TryGetPosition(std::int32_t id) const {
    const Vector2* position = Data().SavedPositions.Find(id);
    return position ? std::optional<Vector2>(*position) : std::nullopt;
}

std::int32_t VirusLabComponent::GetSpawnPointKills(std::int32_t id) const {
    const std::int32_t* kills = Data().SpawnPointKills.Find(id);
    return kills ? *kills : 0;
}

void VirusLabComponent::AddSpawnPointKill(std::int32_t id) {
    // A point without an entry reads as 0, so its first kill stores 1.
    Data().SpawnPointKills[id] = GetSpawnPointKills(id) + 1;
}

VirusLabComponent::Model::SpawnPointRespawn& VirusLabComponent::GetSpawnPointRespawn(std::int32_t id) {
    Ref<Model::SpawnPointRespawn>& record = Data().SpawnPointRespawns[id];
    if (!record) {
        record = New<Model::SpawnPointRespawn>();
        record->PointId = id;
    }
    return *record;
}

// Overwrites both values. A count below zero makes TryGetSpawnPointRespawn treat the record as
// holding nothing.
void VirusLabComponent::SaveSpawnPointRespawn(std::int32_t id, std::int32_t count, std::int32_t timestamp) {
    Model::SpawnPointRespawn& record = GetSpawnPointRespawn(id);
    record.Count = count;
    record.Timestamp = timestamp;
}

std::optional<std::pair<std::int32_t, std::int32_t>> VirusLabComponent::TryGetSpawnPointRespawn(std::int32_t id) const {
    const Ref<Model::SpawnPointRespawn>* record = Data().SpawnPointRespawns.Find(id);
    // A record can exist without a saved respawn, since GetSpawnPointRespawn creates it on demand;
    // a negative Count marks that case. The null tests come first because the last one
    // dereferences the Ref.
    if (!record || !*record || (*record)->Count < 0) {
        return std::nullopt;
    }
    return std::pair{(*record)->Count, (*record)->Timestamp};
}

// One chest is kept per point: saving another replaces the earlier position.
void VirusLabComponent::SaveSpawnedChest(std::int32_t pointId, Vector2 position) {
    Data().SpawnedChests[pointId] = position;
}

std::optional<Vector2> VirusLabComponent::TryGetSpawnedChest(std::int32_t pointId) const {
    const Vector2* position = Data().SpawnedChests.Find(pointId);
    return position ? std::optional<Vector2>(*position) : std::nullopt;
}

void VirusLabComponent::RemoveSpawnedChest(std::int32_t pointId) {
    Data().SpawnedChests.Remove(pointId);
}

// --- Quest items ----------------------------------------------------------------------------------------------------

std::int32_t VirusLabComponent::GetQuestItemCount(std::int32_t id) const {
    const std::int32_t* count = Data().QuestItems.Find(id);
    return count ? *count : 0;
}

std::int32_t VirusLabComponent::GetCollectedQuestItemCount(std::int32_t id) const {
    const std::int32_t* count = Data().CollectedQuestItems.Find(id);
    return count ? *count : 0;
}

// Two tallies rise together, but only the held one falls when items are spent. After picking up 3
// and spending 2, the held count is 1 and the collected count is still 3. The event follows both
// writes, so handlers see them in step.
void VirusLabComponent::AddQuestItem(std::int32_t id) {
    Data().QuestItems[id] = GetQuestItemCount(id) + 1;
    Data().CollectedQuestItems[id] = GetCollectedQuestItemCount(id) + 1;
    OnQuestItemsChanged.Raise();
}

void VirusLabComponent::SpendQuestItems(std::int32_t id, std::int32_t count) {
    // The held count stops at zero: spending 5 while holding 2 leaves 0. Nothing reports the
    // shortfall, so a caller that needs the full amount has to check it first.
    Data().QuestItems[id] = std::max(0, GetQuestItemCount(id) - count);
    OnQuestItemsChanged.Raise();
}

bool VirusLabComponent::IsQuestItemPointCollected(std::int32_t id) const {
    return Data().CollectedQuestItemPoints.contains(id);
}

void VirusLabComponent::MarkQuestItemPointCollected(std::int32_t id) {
    Data().CollectedQuestItemPoints.insert(id);
}

// The list and the caller get the same record, not two copies. RemoveDroppedQuestItem finds it by
// address, so the caller should keep this Ref to remove it later.
Ref<VirusLabComponent::Model::DroppedQuestItem> VirusLabComponent::AddDroppedQuestItem(std::int32_t itemId) {
    Ref<Model::DroppedQuestItem> record = New<Model::DroppedQuestItem>();
    record->ItemId = itemId;
    Data().DroppedQuestItems.push_back(record);
    return record;
}

void VirusLabComponent::RemoveDroppedQuestItem(const Model::DroppedQuestItem& record) {
    std::vector<Ref<Model::DroppedQuestItem>>& dropped = Data().DroppedQuestItems;
    // Compared by identity, because several drops may share an ItemId and only the given one must
    // go. A copy of a record would match nothing.
    const auto found = std::find_if(dropped.begin(), dropped.end(),
                                    [&](const Ref<Model::DroppedQuestItem>& entry) { return entry.Get() == &record; });
    if (found != dropped.end()) {
        dropped.erase(found);
    }
}

void VirusLabComponent::ClearDroppedQuestItems() {
    Data().DroppedQuestItems.clear();
}

VirusLabComponent::Model::ProducedQuestItem& VirusLabComponent::GetProducedQuestItem(std::int32_t pointId,
                                                                                     std::int32_t itemId) {
    // Keyed by point and item together, so the same item produced at two points is counted
    // separately.
    Ref<Model::ProducedQuestItem>& record = Data().ProducedQuestItems[{pointId, itemId}];
    if (!record) {
        record = New<Model::ProducedQuestItem>();
        record->PointId = pointId;
        record->ItemId = itemId;
    }
    return *record;
}

void VirusLabComponent::AddProducedQuestItem(std::int32_t pointId, std::int32_t itemId) {
    GetProducedQuestItem(pointId, itemId).Count += 1;
}

std::int32_t VirusLabComponent::GetProducedQuestItemCount(std::int32_t pointId, std::int32_t itemId) const {
    const Ref<Model::ProducedQuestItem>* record = Data().ProducedQuestItems.Find(std::pair{pointId, itemId});
    return record && *record ? (*record)->Count : 0;
}

// Writes to the same record that AddProducedQuestItem counts in, and leaves Count as it was.
void VirusLabComponent::SaveQuestItemRegen(std::int32_t pointId, std::int32_t itemId, std::int32_t ready,
                                           std::int32_t timestamp) {
    Model::ProducedQuestItem& record = GetProducedQuestItem(pointId, itemId);
    record.Ready = ready;
    record.Timestamp = timestamp;
}

std::optional<std::pair<std::int32_t, std::int32_t>>
VirusLabComponent::TryGetQuestItemRegen(std::int32_t pointId, std::int32_t itemId) const {
    const Ref<Model::ProducedQuestItem>* record = Data().ProducedQuestItems.Find(std::pair{pointId, itemId});
    // The record may have been created just for its Count. A negative Ready means no regeneration
    // was saved, and the caller gets nullopt rather than a meaningless pair.
    if (!record || !*record || (*record)->Ready < 0) {
        return std::nullopt;
    }
    return std::pair{(*record)->Ready, (*record)->Timestamp};
}

}
