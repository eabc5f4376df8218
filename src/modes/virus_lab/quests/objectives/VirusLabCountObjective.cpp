/*
 * Counts towards a fixed number using the base class's progress, which both the completion test
 * and the text read back.
 */
#include "modes/virus_lab/quests/objectives/VirusLabCountObjective.h"

#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

VirusLabCountObjective::VirusLabCountObjective(Handle<VirusLabQuest> quest, const VirusLabCountObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

void VirusLabCountObjective::Increment() {
    // With a count of 10, progress 9 becomes 10, and a further call stores 10 again.
    SetProgress(std::min(Progress() + 1, _data.Count));
}

bool VirusLabCountObjective::IsCompleted() const {
    return Progress() >= _data.Count;
}

std::string VirusLabCountObjective::GetText() const {
    return Localized(_data.Text, Progress(), _data.Count);
}

}
