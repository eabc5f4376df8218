/*
 * Registers the fields of a quest and of the quest list for reflection, and turns a quest's text
 * keys into text on request.
 */
#include "modes/maze/quests/MazeQuestConfig.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/conditions/MazeAllCondition.h"
#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAllQuestsConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(IMazeQuestObjectiveData) {}

DESCRIBE(MazeQuestConfig) {
    FIELD(Id);
    FIELD(ReadyToCompleteText);
    FIELD(Objectives);
    FIELD(HeroSpeech);
    FIELD(ShowSpeechIfCompletedBeforeTaken);
    // May be left out of an asset; the constructor has already set a default MazeAllCondition.
    FIELD(StartCondition).Optional();
}

DESCRIBE(MazeAllQuestsConfig) {
    FIELD(AllQuests);
    FIELD(Ids);
}

MazeQuestConfig::MazeQuestConfig() : StartCondition(New<MazeAllCondition>()) {}

// Looked up on each call, so the config itself keeps only the key.
std::string MazeQuestConfig::GetHeroSpeech() const {
    return Localized(HeroSpeech);
}

std::string MazeQuestConfig::GetReadyToCompleteText() const {
    return Localized(ReadyToCompleteText);
}

}
