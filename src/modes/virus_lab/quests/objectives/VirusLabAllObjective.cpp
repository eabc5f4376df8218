/*
 * Runs several child objectives as one and derives its own state from theirs. The constructor
 * builds the children from the designer's list and gives each its progress slot; Attach and Detach
 * pass on to them, and completion, text and focus are worked out from them on request. The shared
 * data is kept by reference, so it must outlive the objective.
 */
#include "modes/virus_lab/quests/objectives/VirusLabAllObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/focus/VirusLabNearestFocus.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabAllObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Objectives).Optional();
    FIELD(InOrder).Optional();
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabAllObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabAllObjective>(quest, *this);
}

VirusLabAllObjective::VirusLabAllObjective(Handle<VirusLabQuest> quest, const VirusLabAllObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {
    for (size_t index = 0; index < data.Objectives.size(); ++index) {
        const Ref<IVirusLabQuestObjectiveData>& member = data.Objectives[index];
        if (!member) {
            continue;
        }
        const Ref<VirusLabQuestObjective> child = member->Create(quest);
        // The slot is the index in the designer's list, not in Children: for a list of A, unset,
        // C, the child C sits at Children[1] but uses slot 2. Reordering the list would therefore
        // attach saved counters to other members.
        child->SetProgressSlot(static_cast<int>(index));
        Children.push_back(child);
    }
}

int VirusLabAllObjective::CompletedCount() const {
    return static_cast<int>(
        std::ranges::count_if(Children, [](const Ref<VirusLabQuestObjective>& child) { return child->IsCompleted(); }));
}

void VirusLabAllObjective::Attach() {
    for (const Ref<VirusLabQuestObjective>& child : Children) {
        child->Attach();
    }
}

void VirusLabAllObjective::Detach() {
    for (const Ref<VirusLabQuestObjective>& child : Children) {
        child->Detach();
    }
}

bool VirusLabAllObjective::IsCompleted() const {
    // Without children this is 0 >= 0, so an empty group counts as completed.
    return CompletedCount() >= static_cast<int>(Children.size());
}

bool VirusLabAllObjective::CanRepeat() const {
    // One child that cannot repeat is enough to stop the whole group from repeating.
    return std::ranges::all_of(Children, [](const Ref<VirusLabQuestObjective>& child) { return child->CanRepeat(); });
}

bool VirusLabAllObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    target = {};
    if (!_data.InOrder) {
        return TryGetNearestChildFocus(target);
    }
    for (const Ref<VirusLabQuestObjective>& child : Children) {
        if (!child->IsCompleted()) {
            // The first unfinished child decides alone: if it has no target, the search does not
            // move on to later children. With the second of two children done first, the text
            // counts 1 of 2 while the focus stays with the first.
            return child->TryGetFocusTarget(target);
        }
    }
    return false;
}

bool VirusLabAllObjective::TryGetNearestChildFocus(VirusLabFocusTarget& target) const {
    VirusLabNearestFocus nearest(VirusLabQuestAccess::HeroPosition());
    for (const Ref<VirusLabQuestObjective>& child : Children) {
        VirusLabFocusTarget candidate;
        if (!child->IsCompleted() && child->TryGetFocusTarget(candidate)) {
            nearest.Offer(candidate);
        }
    }
    return nearest.TryGetTarget(target);
}

std::string VirusLabAllObjective::GetText() const {
    return Localized(_data.Text, CompletedCount(), static_cast<int>(Children.size()));
}

void VirusLabAllObjective::Validate(VirusLabQuestValidation& validation) const {
    const VirusLabQuestConfig& quest = *Quest->Config;
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "'";
    if (_data.Objectives.empty()) {
        validation.Error(prefix + ": all objective has no objectives", quest);
    }
    // Checks the designer's list rather than Children, since unset members never become children.
    for (const Ref<IVirusLabQuestObjectiveData>& member : _data.Objectives) {
        if (!member) {
            validation.Error(prefix + ": all objective has empty objective", quest);
        } else if (Cast<VirusLabAllObjectiveData>(member.AsObject())) {
            // A nested group would number its members' slots from 0 again, the same numbers the
            // outer members use.
            validation.Error(prefix + ": all objective cannot contain another all objective", quest);
        }
    }
    for (const Ref<VirusLabQuestObjective>& child : Children) {
        child->Validate(validation);
    }
}

}
