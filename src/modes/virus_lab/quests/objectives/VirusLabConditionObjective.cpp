/*
 * Completes a quest step when a designer-written condition holds. Attach subscribes to the
 * battle's world-changed event and takes a first reading; each later event reads the condition
 * again and tells the quest. The focus is chosen separately from the optional item and tag, and
 * neither affects completion.
 */
#include "modes/virus_lab/quests/objectives/VirusLabConditionObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusSources.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(VirusLabConditionObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Condition);
    FIELD(FocusTag).Optional();
    FIELD(Item).Optional();
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabConditionObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabConditionObjective>(quest, *this);
}

bool VirusLabConditionObjectiveData::IsConditionMet() const {
    // An unset condition counts as met, so such an objective is complete as soon as it is
    // attached.
    return !Condition || Condition->IsMet();
}

VirusLabConditionObjective::VirusLabConditionObjective(Handle<VirusLabQuest> quest,
                                                       const VirusLabConditionObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

void VirusLabConditionObjective::Attach() {
    _subscription = VirusLabQuestAccess::Battle().OnWorldChanged.Add(this, &VirusLabConditionObjective::Refresh);
    // Only stores the first result, without calling the quest; a condition that already holds is
    // seen when the quest asks IsCompleted.
    Completed = _data.IsConditionMet();
}

void VirusLabConditionObjective::Detach() {
    VirusLabQuestAccess::Battle().OnWorldChanged.Remove(_subscription);
    _subscription = Subscription::None;
}

void VirusLabConditionObjective::Refresh() {
    // The result is overwritten, not latched: if the condition stops holding while attached,
    // Completed goes back to false.
    Completed = _data.IsConditionMet();
    Quest->RefreshObjective();
}

bool VirusLabConditionObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    target = {};
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    // The item comes before the tag while the hero holds none of it. If no focus for the item is
    // found, the result is false with no fallback to the tag; from the first one held, the focus
    // moves to the tag.
    if (_data.Item && VirusLabQuestAccess::Lab().GetQuestItemCount(_data.Item->ItemId) < 1) {
        return battle.TryGetQuestItemFocus(_data.Item, target);
    }
    if (_data.FocusTag) {
        return battle.TryGetFocusTarget(_data.FocusTag, target);
    }
    return false;
}

std::string VirusLabConditionObjective::GetText() const {
    return Localized(_data.Text);
}

void VirusLabConditionObjective::Validate(VirusLabQuestValidation& validation) const {
    const VirusLabQuestConfig& quest = *Quest->Config;
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "'";
    // Tested directly, since IsConditionMet would report an unset condition as met.
    if (!_data.Condition) {
        validation.Error(prefix + ": condition objective has no condition", quest);
    } else {
        _data.Condition->Validate(validation, quest);
    }
    // The tag is optional, but one that is set must have a focus source in the level, or the
    // objective would have nothing to point at.
    if (_data.FocusTag && !validation.HasFocusTarget(_data.FocusTag.Get())) {
        validation.Error(prefix + ": level has no focus source with tag '" +
                             VirusLabQuestValidation::NameOf(*_data.FocusTag) + "'",
                         quest);
    }
}

}
