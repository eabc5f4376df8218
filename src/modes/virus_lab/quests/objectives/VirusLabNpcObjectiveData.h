#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"

#include <string>

namespace game {

class IVirusLabAction;
class VirusLabQuest;
class VirusLabQuestValidation;
class VirusLabTagConfig;

/// The record of an objective that ends in a talk with a character: the talk and the deliver objectives.
class VirusLabNpcObjectiveData : public IVirusLabQuestObjectiveData {
public:
    Ref<VirusLabTagConfig> Target;  ///< Unset: the quest's giver.
    Ref<IVirusLabAction> Dialog;

    VirusLabNpcObjectiveData();

    void ValidateDialog(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const;
    /// Checks that the character to meet stands in the lab: one with the tag, else the quest's giver. The errors name
    /// the objective's kind ("talk") and what the hero goes there for ("to talk to").
    void ValidateTarget(VirusLabQuestValidation& validation, const VirusLabQuest& quest, const std::string& kind,
                        const std::string& purpose) const;
};

}
