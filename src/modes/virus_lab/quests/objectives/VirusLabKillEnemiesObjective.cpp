/*
 * Counts kills at spawn points chosen by tag, and can mark those points while the objective is
 * attached. Attach subscribes to the battle's kill event and sets the marks; Detach reverses both.
 * Each kill is passed through the record's Matches, which also filters the marking and the content
 * check, so those agree on what belongs to the goal. The focus search applies the same tag rules
 * by its own route, collecting points by tag and handing over the exclusions.
 */
#include "modes/virus_lab/quests/objectives/VirusLabKillEnemiesObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/objectives/VirusLabNearestEnemySearch.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <algorithm>

namespace game {

// Count and Text are inherited members, registered here together with the kill filter.
DESCRIBE(VirusLabKillEnemiesObjectiveData, VirusLabCountObjectiveData) {
    FIELD(Count).Optional();
    FIELD(Text).Optional();
    FIELD(Tags).Optional();
    FIELD(ExcludeTags).Optional();
    FIELD(MarkEnemies).Optional();
}

Ref<VirusLabQuestObjective> VirusLabKillEnemiesObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabKillEnemiesObjective>(quest, *this);
}

bool VirusLabKillEnemiesObjectiveData::Matches(const VirusLabSpawnPoint& point) const {
    // An unset entry in a tag list matches no point instead of being dereferenced.
    const auto carries = [&point](const Ref<VirusLabTagConfig>& tag) { return tag && point.HasTag(*tag); };
    // Exclusion is tested first and wins: a point with both a wanted and an excluded tag does not
    // match.
    if (std::ranges::any_of(ExcludeTags, carries)) {
        return false;
    }
    // Only a truly empty list accepts every point. A list holding nothing but unset entries is not
    // empty, so it matches none.
    return Tags.empty() || std::ranges::any_of(Tags, carries);
}

VirusLabKillEnemiesObjective::VirusLabKillEnemiesObjective(Handle<VirusLabQuest> quest,
                                                           const VirusLabKillEnemiesObjectiveData& data)
    : VirusLabCountObjective(quest, data), _data(data) {}

void VirusLabKillEnemiesObjective::Attach() {
    _subscription =
        VirusLabQuestAccess::Battle().OnEnemyKilled.Add(this, &VirusLabKillEnemiesObjective::HandleEnemyKilled);
    SetMarked(true);
}

void VirusLabKillEnemiesObjective::Detach() {
    VirusLabQuestAccess::Battle().OnEnemyKilled.Remove(_subscription);
    // Reset so that no stale subscription is kept after removal.
    _subscription = Subscription::None;
    SetMarked(false);
}

void VirusLabKillEnemiesObjective::HandleEnemyKilled(VirusLabSpawnPoint& point) {
    // The filter looks at the spawn point and not at the enemy, so every kill reported for a
    // matching point counts as one.
    if (_data.Matches(point)) {
        Increment();
    }
}

// Visits the same points for setting and clearing, as long as the tags and the battle's points
// stay the same between Attach and Detach.
void VirusLabKillEnemiesObjective::SetMarked(bool marked) const {
    if (!_data.MarkEnemies) {
        return;
    }
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (_data.Tags.empty()) {
        for (const Handle<VirusLabSpawnPoint>& point : battle.SpawnPoints()) {
            if (point && _data.Matches(*point)) {
                battle.SetPointMarked(*point, marked);
            }
        }
        return;
    }
    // Looks points up by tag instead of scanning them all. A point with two of the tags is visited
    // twice, both times with the same value.
    for (const Ref<VirusLabTagConfig>& tag : _data.Tags) {
        if (!tag) {
            continue;
        }
        for (const Handle<VirusLabSpawnPoint>& point : battle.GetSpawnPoints(tag)) {
            // The tag lookup covers only the wanted tags, so Matches is still needed to drop
            // excluded points.
            if (point && _data.Matches(*point)) {
                battle.SetPointMarked(*point, marked);
            }
        }
    }
}

bool VirusLabKillEnemiesObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    VirusLabNearestEnemySearch search;
    search.HeroPosition = VirusLabQuestAccess::HeroPosition();
    // Set before the first Add, which filters as it goes. The pointer refers to the record's own
    // list, which outlasts this local search.
    search.ExcludeTags = &_data.ExcludeTags;
    if (_data.Tags.empty()) {
        search.Add(battle.SpawnPoints());
    } else {
        // One search runs across all tags, so the result is the nearest over all of them and not
        // the nearest for the last tag.
        for (const Ref<VirusLabTagConfig>& tag : _data.Tags) {
            if (tag) {
                search.Add(battle.GetSpawnPoints(tag));
            }
        }
    }
    return search.TryGetTarget(target);
}

void VirusLabKillEnemiesObjective::Validate(VirusLabQuestValidation& validation) const {
    for (const Handle<VirusLabSpawnPoint>& point : validation.SpawnPoints) {
        // A single matching point that spawns more than once is enough to pass. Points that spawn
        // once could run out of enemies before the count is reached.
        if (point && !point->SpawnOnce && _data.Matches(*point)) {
            return;
        }
    }
    const VirusLabQuestConfig& quest = *Quest->Config;
    validation.Error("VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) +
                         "': kill objective has no respawning points, it can become impossible to complete",
                     quest);
}

}
