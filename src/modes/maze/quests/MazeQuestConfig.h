#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

class IMazeCondition;
class IMazeQuestObjectiveData;

/// A maze quest: a chain of objectives, the line shown while it waits to be handed in, and for the hero's own quests
/// the line he says when he takes it and the condition under which he does.
class MazeQuestConfig final : public Asset {
public:
    int Id = 0;                       ///< Unique among all maze quests; the key of its saved record.
    std::string ReadyToCompleteText;  ///< Text key.
    std::vector<Ref<IMazeQuestObjectiveData>> Objectives;
    std::string HeroSpeech;  ///< Text key; only for quests the hero gives himself.
    bool ShowSpeechIfCompletedBeforeTaken = false;
    Ref<IMazeCondition> StartCondition;  ///< Met when empty.

    MazeQuestConfig();

    bool HasHeroSpeech() const { return !HeroSpeech.empty(); }
    std::string GetHeroSpeech() const;
    std::string GetReadyToCompleteText() const;
};

}
