/*
 * Supplies the behaviour that quest steps share. Progress goes through the owning quest, into the
 * saved counter picked by ProgressSlot, and interaction requests go to the quest book with the
 * step itself as the requester. The defaults offer no dialog and no focus target, so a step
 * overrides only what it needs.
 */
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

#include "modes/virus_lab/quests/IVirusLabQuestTarget.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

VirusLabQuestObjective::VirusLabQuestObjective(Handle<VirusLabQuest> quest) : Quest(quest) {}

int VirusLabQuestObjective::Progress() const {
    return Quest->GetProgress(ProgressSlot);
}

void VirusLabQuestObjective::SetProgress(int value) {
    Quest->SetProgress(ProgressSlot, value);
}

Ref<IVirusLabAction> VirusLabQuestObjective::GetDialog() const {
    return nullptr;
}

bool VirusLabQuestObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    target = {};
    return false;
}

const IVirusLabQuestTarget* VirusLabQuestObjective::GetInteractionTarget(const VirusLabTagConfig* tag) const {
    // A given tag settles the matter: the cast's result is returned as it is, without falling back
    // to the quest's giver.
    if (tag) {
        return Cast<IVirusLabQuestTarget>(static_cast<const Object*>(tag));
    }
    const Handle<VirusLabNpcPoint> npc = Quest->Npc();
    return npc ? npc.Get() : nullptr;
}

void VirusLabQuestObjective::SetInteractionWanted(const VirusLabTagConfig* tag, bool wanted) const {
    Quest->Quests().SetInteractionWanted(GetInteractionTarget(tag), *this, wanted);
}

}
