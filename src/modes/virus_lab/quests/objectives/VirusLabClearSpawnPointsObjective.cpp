/*
 * Counts kills at the spawn points that carry the given tags. Attach sets the total, rebuilds the
 * count from the points' own kill numbers and subscribes to the battle's kill event; from then on
 * the handler raises the count and tells the quest. Detach ends the subscription and removes the
 * marks. ForEachPoint is the shared walk behind capacity, the starting count, marking and
 * validation.
 */
#include "modes/virus_lab/quests/objectives/VirusLabClearSpawnPointsObjective.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/objectives/VirusLabNearestEnemySearch.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabClearSpawnPointsObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Tags).Optional();
    FIELD(KillAll).Optional();
    FIELD(Count).Optional();
    FIELD(Text).Optional();
    FIELD(MarkEnemies).Optional();
}

Ref<VirusLabQuestObjective> VirusLabClearSpawnPointsObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabClearSpawnPointsObjective>(quest, *this);
}

int VirusLabClearSpawnPointsObjectiveData::Capacity() const {
    int capacity = 0;
    ForEachPoint([&](const VirusLabTagConfig&, VirusLabSpawnPoint& point) { capacity += point.MaxCount; });
    return capacity;
}

// Looks the points up in the current battle on every call, so the battle must exist; unset tags
// and expired points are skipped.
void VirusLabClearSpawnPointsObjectiveData::ForEachPoint(const PointVisitor& visit) const {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    for (const Ref<VirusLabTagConfig>& tag : Tags) {
        if (!tag) {
            continue;
        }
        for (const Handle<VirusLabSpawnPoint>& point : battle.GetSpawnPoints(tag)) {
            if (point) {
                visit(*tag, *point);
            }
        }
    }
}

VirusLabClearSpawnPointsObjective::VirusLabClearSpawnPointsObjective(Handle<VirusLabQuest> quest,
                                                                     const VirusLabClearSpawnPointsObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

void VirusLabClearSpawnPointsObjective::Attach() {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    // Total is settled here and stays fixed until the next Attach. With KillAll the designer's
    // Count is ignored.
    Total = _data.KillAll ? _data.Capacity() : _data.Count;
    int killed = 0;
    _data.ForEachPoint([&](const VirusLabTagConfig&, VirusLabSpawnPoint& point) {
        // A point adds no more than its MaxCount: 5 kills at a point with MaxCount 3 count as 3.
        killed += std::min(point.Killed(), point.MaxCount);
    });
    // Surplus kills are cut off so the text never shows more than the total: 5 counted kills
    // against a total of 4 give 4.
    Killed = std::min(killed, Total);
    _subscription = battle.OnEnemyKilled.Add(this, &VirusLabClearSpawnPointsObjective::HandleEnemyKilled);
    SetMarked(true);
}

void VirusLabClearSpawnPointsObjective::Detach() {
    VirusLabQuestAccess::Battle().OnEnemyKilled.Remove(_subscription);
    // Resetting the handle keeps a removed subscription from being mistaken for a live one.
    _subscription = Subscription::None;
    SetMarked(false);
}

void VirusLabClearSpawnPointsObjective::HandleEnemyKilled(VirusLabSpawnPoint& point) {
    // Kills at respawning points do not move the counter; Validate reports such points when they
    // carry one of the tags.
    if (!point.SpawnOnce) {
        return;
    }
    const auto carries = [&point](const Ref<VirusLabTagConfig>& tag) { return tag && point.HasTag(*tag); };
    if (!std::ranges::any_of(_data.Tags, carries)) {
        return;
    }
    Killed = std::min(Killed + 1, Total);
    // Called after the count is raised, so a quest that reads IsCompleted or GetText in response
    // sees the new value.
    Quest->RefreshObjective();
}

void VirusLabClearSpawnPointsObjective::SetMarked(bool marked) const {
    // The flag guards both directions: an objective that does not mark enemies also leaves marks
    // set by others alone when it detaches.
    if (!_data.MarkEnemies) {
        return;
    }
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    _data.ForEachPoint(
        [&](const VirusLabTagConfig&, VirusLabSpawnPoint& point) { battle.SetPointMarked(point, marked); });
}

bool VirusLabClearSpawnPointsObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    VirusLabNearestEnemySearch search;
    search.HeroPosition = VirusLabQuestAccess::HeroPosition();
    // The tags' points go into one search, so the choice is made across the tags and not tag by
    // tag.
    for (const Ref<VirusLabTagConfig>& tag : _data.Tags) {
        if (tag) {
            search.Add(battle.GetSpawnPoints(tag));
        }
    }
    return search.TryGetTarget(target);
}

std::string VirusLabClearSpawnPointsObjective::GetText() const {
    return Localized(_data.Text, Killed, Total);
}

void VirusLabClearSpawnPointsObjective::Validate(VirusLabQuestValidation& validation) const {
    const VirusLabQuestConfig& quest = *Quest->Config;
    const std::string name = VirusLabQuestValidation::NameOf(quest);
    if (_data.Tags.empty()) {
        validation.Error("VirusLab quest '" + name + "': clear objective has no tags", quest);
        // Stops here because without tags the capacity is 0, and the default Count of 1 would
        // raise a second error for the same cause.
        return;
    }
    _data.ForEachPoint([&](const VirusLabTagConfig& tag, VirusLabSpawnPoint& point) {
        if (!point.SpawnOnce) {
            validation.Error("VirusLab quest '" + name + "': clear objective tag '" +
                                 VirusLabQuestValidation::NameOf(tag) + "' contains respawning point '" +
                                 VirusLabQuestValidation::NameOf(point) + "'",
                             point);
        }
    });
    const int capacity = _data.Capacity();
    // KillAll needs no such check, as its total is the capacity itself. Otherwise a Count of 10
    // over points holding 8 enemies is reported, while a Count of 8 passes.
    if (!_data.KillAll && capacity < _data.Count) {
        validation.Error(FormatInvariant("VirusLab quest '{0}': clear objective needs {1} kills, but its tags have "
                                         "only {2} enemies",
                                         name, _data.Count, capacity),
                         quest);
    }
}

}
