#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"

namespace game {

class IVirusLabAction;
class VirusLabTagConfig;

/// The record of an objective that ends in a talk with a character: the talk and the deliver objectives.
class VirusLabNpcObjectiveData : public IVirusLabQuestObjectiveData {
public:
    Ref<VirusLabTagConfig> Target;  ///< Unset: the quest's giver.
    Ref<IVirusLabAction> Dialog;

    VirusLabNpcObjectiveData();
};

}
