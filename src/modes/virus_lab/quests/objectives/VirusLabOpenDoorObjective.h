#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

class VirusLabTagConfig;

/// Open a door of a tag.
class VirusLabOpenDoorObjectiveData final : public IVirusLabQuestObjectiveData {
public:
    Ref<VirusLabTagConfig> Tag;
    Ref<VirusLabTagConfig> FocusTag;  ///< Where to point the hero: a lever, a character.
    std::string Text;                 ///< Text key.

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

/// Done once one door of the tag is open; never, when no door carries it.
class VirusLabOpenDoorObjective final : public VirusLabQuestObjective {
public:
    VirusLabOpenDoorObjective(Handle<VirusLabQuest> quest, const VirusLabOpenDoorObjectiveData& data);

    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    bool CanRepeat() const override { return false; }
    bool IsCompleted() const override;
    std::string GetText() const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabOpenDoorObjectiveData& _data;
    Subscription _subscription = Subscription::None;
};

}
