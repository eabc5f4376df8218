/*
 * Compares a level supplied by a subclass with the level the designer asked for. The designer's
 * number equals the saved level plus LevelOffset, so each method converts before comparing or
 * showing. No progress is stored here: completion and text are worked out from Level on every
 * call.
 */
#include "modes/virus_lab/quests/objectives/VirusLabLevelObjective.h"

#include "engine/format/Format.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

VirusLabLevelObjective::VirusLabLevelObjective(Handle<VirusLabQuest> quest, const VirusLabLevelObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

bool VirusLabLevelObjective::IsCompleted() const {
    return Level() >= _data.Level - LevelOffset();
}

std::string VirusLabLevelObjective::GetText() const {
    // Capped at the goal: with a goal of 3, an offset of 1 and a saved level of 5, the text gets 3
    // and 3, not 6 and 3.
    const int shown = std::min(Level() + LevelOffset(), _data.Level);
    return Localized(_data.Text, shown, _data.Level);
}

void VirusLabLevelObjective::Refresh() {
    Quest->RefreshObjective();
}

void VirusLabLevelObjective::ValidateLevel(VirusLabQuestValidation& validation, int min, int max) const {
    // Converted to the saved scale to match min and max, both of which are inclusive.
    const int wanted = _data.Level - LevelOffset();
    if (wanted >= min && wanted <= max) {
        return;
    }
    const VirusLabQuestConfig& quest = *Quest->Config;
    // The bounds are shifted back by the offset, so the message speaks in the designer's numbers.
    validation.Error(FormatInvariant("VirusLab quest '{0}': target level {1} is out of range {2}..{3}",
                                     VirusLabQuestValidation::NameOf(quest), _data.Level, min + LevelOffset(),
                                     max + LevelOffset()),
                     quest);
}

}
