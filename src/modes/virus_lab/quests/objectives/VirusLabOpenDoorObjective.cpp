/*
 * Completes a quest step as soon as one door carrying a given tag stands open. The data record
 * creates the live objective, which listens to the battle's door event while attached and asks the
 * quest to re-check itself when a door opens. The answer is then read from the doors themselves,
 * so no saved counter is involved. Attach and Detach work as a pair through the stored
 * subscription.
 */
#include "modes/virus_lab/quests/objectives/VirusLabOpenDoorObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(VirusLabOpenDoorObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Tag);
    FIELD(FocusTag).Optional();
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabOpenDoorObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabOpenDoorObjective>(quest, *this);
}

VirusLabOpenDoorObjective::VirusLabOpenDoorObjective(Handle<VirusLabQuest> quest,
                                                     const VirusLabOpenDoorObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

void VirusLabOpenDoorObjective::Attach() {
    // The callback captures a copy of the quest handle instead of this, so it depends only on the
    // quest and does nothing once that handle is empty.
    _subscription = VirusLabQuestAccess::Battle().OnDoorOpened.Add([quest = Quest] {
        if (quest) {
            quest->RefreshObjective();
        }
    });
}

void VirusLabOpenDoorObjective::Detach() {
    VirusLabQuestAccess::Battle().OnDoorOpened.Remove(_subscription);
    _subscription = Subscription::None;
}

bool VirusLabOpenDoorObjective::IsCompleted() const {
    if (!_data.Tag) {
        return false;
    }
    // Door states are read afresh on each call, so a door opened before this step became active
    // counts as well.
    for (const Handle<VirusLabDoor>& door : VirusLabQuestAccess::Battle().GetDoors(_data.Tag)) {
        if (door && door->IsOpened()) {
            return true;
        }
    }
    return false;
}

bool VirusLabOpenDoorObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    target = {};
    if (!_data.FocusTag) {
        return false;
    }
    return VirusLabQuestAccess::Battle().TryGetFocusTarget(_data.FocusTag, target);
}

std::string VirusLabOpenDoorObjective::GetText() const {
    return Localized(_data.Text);
}

// Checks the two tags independently, so one pass can report a finding for each. FocusTag may be
// left out when the record loads, yet its absence is still a finding here.
void VirusLabOpenDoorObjective::Validate(VirusLabQuestValidation& validation) const {
    const VirusLabQuestConfig& quest = *Quest->Config;
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "'";
    if (!_data.Tag) {
        validation.Error(prefix + ": door objective has no tag", quest);
    } else if (VirusLabQuestAccess::Battle().GetDoors(_data.Tag).empty()) {
        validation.Error(prefix + ": level has no doors with tag '" + VirusLabQuestValidation::NameOf(*_data.Tag) + "'",
                         quest);
    }
    if (!_data.FocusTag) {
        validation.Error(prefix + ": door objective has no focus tag", quest);
    } else if (!validation.HasFocusTarget(_data.FocusTag.Get())) {
        validation.Error(prefix + ": level has no focus source with tag '" +
                             VirusLabQuestValidation::NameOf(*_data.FocusTag) + "'",
                         quest);
    }
}

}
