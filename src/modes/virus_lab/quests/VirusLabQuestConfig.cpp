/*
 * Describes a quest asset to reflection and gives its dialogs and condition defaults, so a new
 * config starts with objects in place rather than null references.
 */
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/IReward.h"
#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"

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

namespace {

// Makes a new sequence at each call, so the take and complete dialogs of a quest are separate
// objects and editing one leaves the other alone.
Ref<IVirusLabAction> EmptyDialog() {
    const auto dialog = New<VirusLabCutsceneSequence>();
    dialog->RestartOnStart = false;
    return dialog;
}

}

VirusLabQuestConfig::VirusLabQuestConfig()
    : TakeDialog(EmptyDialog()), AvailableCondition(New<VirusLabAllCondition>()), CompleteDialog(EmptyDialog()) {}

bool VirusLabQuestConfig::IsConditionMet() const {
    // The constructor sets a condition, but the field can be emptied afterwards, hence the null
    // test.
    return !AvailableCondition || AvailableCondition->IsMet();
}

}
