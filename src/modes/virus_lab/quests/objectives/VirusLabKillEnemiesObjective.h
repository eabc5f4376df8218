#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabCountObjective.h"

#include <vector>

namespace game {

class VirusLabSpawnPoint;
class VirusLabTagConfig;

/// Kill enemies of the spawn points that carry one of the tags (any point without tags) and none of the excluded.
class VirusLabKillEnemiesObjectiveData final : public VirusLabCountObjectiveData {
public:
    std::vector<Ref<VirusLabTagConfig>> Tags;
    std::vector<Ref<VirusLabTagConfig>> ExcludeTags;
    bool MarkEnemies = false;

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
    bool Matches(const VirusLabSpawnPoint& point) const;
};

/// Kills before it was attached do not count.
class VirusLabKillEnemiesObjective final : public VirusLabCountObjective {
public:
    VirusLabKillEnemiesObjective(Handle<VirusLabQuest> quest, const VirusLabKillEnemiesObjectiveData& data);

    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return true; }
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabKillEnemiesObjectiveData& _data;
    Subscription _subscription = Subscription::None;

    void HandleEnemyKilled(VirusLabSpawnPoint& point);
    void SetMarked(bool marked) const;
};

}
