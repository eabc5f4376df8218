/*
 * Pairs the record of a quest goal that is either met or not with the objective that tracks it
 * during play. The record builds the objective through Create and holds the condition that
 * IsConditionMet judges. The objective answers IsCompleted from a stored flag, and its
 * subscription belongs to the span between Attach and Detach.
 */
#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

class IVirusLabCondition;
class VirusLabQuestItemConfig;
class VirusLabTagConfig;

/// Make a condition true.
class VirusLabConditionObjectiveData final : public IVirusLabQuestObjectiveData {
public:
    Ref<IVirusLabCondition> Condition;  ///< Unset counts as met.
    Ref<VirusLabTagConfig> FocusTag;
    Ref<VirusLabQuestItemConfig> Item;  ///< Pointed at while the hero holds none.
    std::string Text;                   ///< Text key.

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
    bool IsConditionMet() const;
};

/// Re-evaluated only when the world changes, not every frame.
class VirusLabConditionObjective final : public VirusLabQuestObjective {
public:
    // IsCompleted returns this flag as it stands, so the answer is only as fresh as the last
    // write.
    bool Completed = false;

    VirusLabConditionObjective(Handle<VirusLabQuest> quest, const VirusLabConditionObjectiveData& data);

    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return false; }
    bool IsCompleted() const override { return Completed; }
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    // Kept by reference, so the record must outlive the objective.
    const VirusLabConditionObjectiveData& _data;
    Subscription _subscription = Subscription::None;

    void Refresh();
};

}
