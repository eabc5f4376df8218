#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabNpcObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

/// Talk to a character.
class VirusLabTalkObjectiveData final : public VirusLabNpcObjectiveData {
public:
    std::string Text;  ///< Text key.

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

/// Done once the hero has talked to the target; the quest's final talk is one of these made at run time.
class VirusLabTalkObjective final : public VirusLabQuestObjective {
public:
    VirusLabTalkObjective(Handle<VirusLabQuest> quest, Ref<const VirusLabTalkObjectiveData> data);

    void Attach() override;
    void Detach() override;
    void Interact() override;
    Ref<IVirusLabAction> GetDialog() const override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return true; }
    bool IsCompleted() const override;
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

    /// The nearest character with the tag, or the quest's giver without one.
    static bool TryGetNpcFocus(const VirusLabQuest& quest, const VirusLabTagConfig* tag, VirusLabFocusTarget& target);

private:
    Ref<const VirusLabTalkObjectiveData> _data;  ///< Kept, since the final talk's record is made for it alone.
};

}
