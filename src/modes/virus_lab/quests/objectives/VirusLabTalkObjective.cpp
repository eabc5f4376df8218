/*
 * Completes a quest step once the hero has talked to its target. Attach tells the quest book that
 * an interaction is wanted and Detach withdraws that request with the same target. Interact writes
 * the saved counter that IsCompleted reads, so the result outlives this object. A null target in
 * the data stands for the quest's giver, both for the interaction and for the focus.
 */
#include "modes/virus_lab/quests/objectives/VirusLabTalkObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(VirusLabTalkObjectiveData, VirusLabNpcObjectiveData) {
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabTalkObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    // The record is handed over as a counted reference, so the objective shares its ownership and
    // the record lasts as long as the objective does.
    return New<VirusLabTalkObjective>(quest, Ref<const VirusLabTalkObjectiveData>(this));
}

VirusLabTalkObjective::VirusLabTalkObjective(Handle<VirusLabQuest> quest, Ref<const VirusLabTalkObjectiveData> data)
    : VirusLabQuestObjective(quest), _data(std::move(data)) {}

void VirusLabTalkObjective::Attach() {
    SetInteractionWanted(_data->Target.Get(), true);
}

void VirusLabTalkObjective::Detach() {
    SetInteractionWanted(_data->Target.Get(), false);
}

void VirusLabTalkObjective::Interact() {
    // Sets the counter instead of adding to it, so repeated talks leave it at 1, which already
    // satisfies the test for more than 0.
    SetProgress(1);
}

Ref<IVirusLabAction> VirusLabTalkObjective::GetDialog() const {
    return _data->Dialog;
}

bool VirusLabTalkObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    return TryGetNpcFocus(*Quest, _data->Target.Get(), target);
}

bool VirusLabTalkObjective::IsCompleted() const {
    return Progress() > 0;
}

std::string VirusLabTalkObjective::GetText() const {
    return Localized(_data->Text);
}

// Static and given the quest as an argument, so it can be used without a talk objective at hand.
bool VirusLabTalkObjective::TryGetNpcFocus(const VirusLabQuest& quest, const VirusLabTagConfig* tag,
                                           VirusLabFocusTarget& target) {
    target = {};
    if (tag) {
        // The cast drops const only because the lookup takes a reference to a non-const tag.
        return VirusLabQuestAccess::Battle().TryGetNpcFocusTarget(
            Ref<VirusLabTagConfig>(const_cast<VirusLabTagConfig*>(tag)), target);
    }
    const Handle<VirusLabNpcPoint> npc = quest.Npc();
    if (!npc) {
        return false;
    }
    target = npc->GetFocusTarget();
    return true;
}

void VirusLabTalkObjective::Validate(VirusLabQuestValidation& validation) const {
    _data->ValidateDialog(validation, *Quest);
    _data->ValidateTarget(validation, *Quest, "talk", "to talk to");
}

}
