#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IReward;
class IVirusLabAction;
class IVirusLabCondition;
class IVirusLabQuestObjectiveData;

/// One quest of the lab as the designer writes it: the dialogs at its giver, when it may be taken, its chain of
/// objectives and what it pays.
class VirusLabQuestConfig final : public Asset {
public:
    int QuestId = 0;  ///< The key of its saved record; unique among the level's quests.
    Ref<IVirusLabAction> TakeDialog;
    bool ReturnToNpc = true;  ///< The quest ends with a talk at its giver.
    Ref<engine::Sprite> Icon;
    std::string ReadyToCompleteText;  ///< Text key of the final talk.
    Ref<IVirusLabCondition> AvailableCondition;
    std::vector<Ref<IVirusLabQuestObjectiveData>> Objectives;
    Ref<IVirusLabAction> CompleteDialog;
    std::vector<Ref<IReward>> Rewards;

    VirusLabQuestConfig();

    /// True without a condition.
    bool IsConditionMet() const;
};

}
