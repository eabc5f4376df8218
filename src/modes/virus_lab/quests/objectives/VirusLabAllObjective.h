#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

#include <vector>

namespace game {

/// Several objectives at once, each with its own saved counter.
class VirusLabAllObjectiveData final : public IVirusLabQuestObjectiveData {
public:
    std::vector<Ref<IVirusLabQuestObjectiveData>> Objectives;
    bool InOrder = false;  ///< Orders only the pointing: every member counts from the start.
    std::string Text;      ///< Text key with {0} members done and {1} members.

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

/// Member i uses saved slot i; unset members are skipped without moving the others' slots.
class VirusLabAllObjective final : public VirusLabQuestObjective {
public:
    std::vector<Ref<VirusLabQuestObjective>> Children;

    VirusLabAllObjective(Handle<VirusLabQuest> quest, const VirusLabAllObjectiveData& data);

    int CompletedCount() const;
    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override;
    bool IsCompleted() const override;
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabAllObjectiveData& _data;

    bool TryGetNearestChildFocus(VirusLabFocusTarget& target) const;
};

}
