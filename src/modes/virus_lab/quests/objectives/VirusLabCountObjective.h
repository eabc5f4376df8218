#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

/// The record of an objective that counts events up to a number.
class VirusLabCountObjectiveData : public IVirusLabQuestObjectiveData {
public:
    int Count = 10;
    std::string Text;  ///< Text key with {0} progress and {1} count.
};

/// Counts events in its saved slot, never past the count.
class VirusLabCountObjective : public VirusLabQuestObjective {
public:
    VirusLabCountObjective(Handle<VirusLabQuest> quest, const VirusLabCountObjectiveData& data);

    void Increment();
    bool IsCompleted() const override;
    std::string GetText() const override;

private:
    const VirusLabCountObjectiveData& _data;
};

}
