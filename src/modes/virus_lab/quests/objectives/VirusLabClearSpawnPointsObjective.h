#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

#include <functional>
#include <vector>

namespace game {

class VirusLabSpawnPoint;
class VirusLabTagConfig;

/// Clear the one-time spawn points of the tags: all their enemies, or a number of them.
class VirusLabClearSpawnPointsObjectiveData final : public IVirusLabQuestObjectiveData {
public:
    std::vector<Ref<VirusLabTagConfig>> Tags;
    bool KillAll = false;
    int Count = 1;
    std::string Text;  ///< Text key with {0} killed and {1} total.
    bool MarkEnemies = false;

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
    using PointVisitor = std::function<void(const VirusLabTagConfig& tag, VirusLabSpawnPoint& point)>;

    /// The sum of the tagged points' MaxCount; a point of two tags counts twice.
    int Capacity() const;
    /// Visits each spawn point of each set tag with that tag, so a point of two tags twice.
    void ForEachPoint(const PointVisitor& visit) const;
};

/// Keeps nothing in the quest's slots: it counts again from the points' saved kills each time it is attached.
class VirusLabClearSpawnPointsObjective final : public VirusLabQuestObjective {
public:
    int Killed = 0;
    int Total = 0;

    VirusLabClearSpawnPointsObjective(Handle<VirusLabQuest> quest, const VirusLabClearSpawnPointsObjectiveData& data);

    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return false; }
    bool IsCompleted() const override { return Killed >= Total; }
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabClearSpawnPointsObjectiveData& _data;
    Subscription _subscription = Subscription::None;

    void HandleEnemyKilled(VirusLabSpawnPoint& point);
    void SetMarked(bool marked) const;
};

}
