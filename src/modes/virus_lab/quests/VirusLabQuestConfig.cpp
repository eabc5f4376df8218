#include "modes/virus_lab/quests/VirusLabQuestConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"
#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"

namespace game {

DESCRIBE(VirusLabQuestConfig, Asset) {
    FIELD(QuestId);
    FIELD(TakeDialog).Optional();
    FIELD(ReturnToNpc).Optional();
    FIELD(Icon).Optional();
    FIELD(ReadyToCompleteText).Optional();
    FIELD(AvailableCondition).Optional();
    FIELD(Objectives).Optional();
    FIELD(CompleteDialog).Optional();
    FIELD(Rewards).Optional();
}

VirusLabQuestConfig::VirusLabQuestConfig() : AvailableCondition(New<VirusLabAllCondition>()) {
    // TODO(feature): TakeDialog and CompleteDialog start as empty cutscene sequences once the cutscenes exist.
}

bool VirusLabQuestConfig::IsConditionMet() const {
    return !AvailableCondition || AvailableCondition->IsMet();
}

}
