/*
 * Runs a quest step in which the hero gathers a cost and hands it to a character. Attach
 * subscribes to the cost, and each change it reports updates two switches, the character's offer
 * to interact and the marks on the sources, before the quest is refreshed. Interact spends the
 * cost and sets the progress that completes the step. Detach undoes what Attach did, so the two
 * must be called in pairs.
 */
#include "modes/virus_lab/quests/objectives/VirusLabDeliverObjective.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/IVirusLabQuestCost.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/objectives/VirusLabTalkObjective.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

// Cost is the one field here not declared optional. Target and Dialog are described by the base
// record.
DESCRIBE(VirusLabDeliverObjectiveData, VirusLabNpcObjectiveData) {
    FIELD(Cost);
    FIELD(CollectText).Optional();
    FIELD(DeliverText).Optional();
    FIELD(MarkEnemies).Optional();
}

Ref<VirusLabQuestObjective> VirusLabDeliverObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabDeliverObjective>(quest, *this);
}

VirusLabDeliverObjective::VirusLabDeliverObjective(Handle<VirusLabQuest> quest,
                                                   const VirusLabDeliverObjectiveData& data)
    : VirusLabQuestObjective(quest), _data(data) {}

int VirusLabDeliverObjective::Collected() const {
    if (!_data.Cost) {
        return 0;
    }
    // Capped at the price for display: 70 held against a price of 50 reads as 50 of 50.
    return std::min(_data.Cost->Available(), _data.Cost->Count());
}

bool VirusLabDeliverObjective::HasEnough() const {
    // A missing cost counts as not enough, so the delivery is never offered on the strength of an
    // empty field.
    return _data.Cost && Collected() >= _data.Cost->Count();
}

void VirusLabDeliverObjective::Attach() {
    if (!_data.Cost) {
        return;
    }
    // The callback holds a handle and tests it before use, so a notification that finds the
    // objective gone does nothing.
    _subscription = _data.Cost->Subscribe([self = Handle<VirusLabDeliverObjective>(this)] {
        if (self) {
            self->HandleCostChanged();
        }
    });
    // Balanced by RemoveRequirement in Detach.
    _data.Cost->AddRequirement();
    // Applied at once as well as on change, because the hero may already hold the full price when
    // the step begins.
    ApplyInteractionWanted(HasEnough());
    ApplySourcesMarked(_data.MarkEnemies && !HasEnough());
}

void VirusLabDeliverObjective::HandleCostChanged() {
    ApplyInteractionWanted(HasEnough());
    ApplySourcesMarked(_data.MarkEnemies && !HasEnough());
    // Comes last, so the quest looks at the objective with both switches already up to date.
    Quest->RefreshObjective();
}

void VirusLabDeliverObjective::ApplyInteractionWanted(bool wanted) {
    // Passes on changes only, so repeated cost notifications do not send the same request to the
    // character again.
    if (wanted == InteractionWanted) {
        return;
    }
    InteractionWanted = wanted;
    SetInteractionWanted(_data.Target.Get(), wanted);
}

void VirusLabDeliverObjective::ApplySourcesMarked(bool marked) {
    if (marked == SourcesMarked) {
        return;
    }
    SourcesMarked = marked;
    // The cost needs no check here: Attach and Detach return early without one, and
    // HandleCostChanged runs only from the cost's own subscription.
    _data.Cost->SetSourcesMarked(marked);
}

void VirusLabDeliverObjective::Detach() {
    if (!_data.Cost) {
        return;
    }
    _data.Cost->Unsubscribe(_subscription);
    _subscription = Subscription::None;
    _data.Cost->RemoveRequirement();
    // Both calls do nothing if the switch is already off, so Detach withdraws only what is still
    // in force.
    ApplyInteractionWanted(false);
    ApplySourcesMarked(false);
}

void VirusLabDeliverObjective::Interact() {
    if (_data.Cost) {
        _data.Cost->Spend();
    }
    // Any progress above 0 completes the step. Completion rests on this value and not on the
    // amount held, which spending has just lowered.
    SetProgress(1);
}

Ref<IVirusLabAction> VirusLabDeliverObjective::GetDialog() const {
    return _data.Dialog;
}

bool VirusLabDeliverObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    // Points to a source while something is lacking, and to the character once the price is
    // covered or when no cost is set.
    if (_data.Cost && !HasEnough()) {
        return _data.Cost->TryGetSourceFocus(target);
    }
    return VirusLabTalkObjective::TryGetNpcFocus(*Quest, _data.Target.Get(), target);
}

bool VirusLabDeliverObjective::IsCompleted() const {
    return Progress() > 0;
}

std::string VirusLabDeliverObjective::GetText() const {
    if (HasEnough()) {
        return Localized(_data.DeliverText);
    }
    // Without a cost the collect text is still built, showing 0 of 0.
    const int count = _data.Cost ? _data.Cost->Count() : 0;
    return Localized(_data.CollectText, StringExtensions::ToCurrenyString(Collected()),
                     StringExtensions::ToCurrenyString(count));
}

void VirusLabDeliverObjective::Validate(VirusLabQuestValidation& validation) const {
    _data.ValidateDialog(validation, *Quest);
    if (!_data.Cost) {
        const VirusLabQuestConfig& quest = *Quest->Config;
        validation.Error(
            "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "': deliver objective has no cost", quest);
    } else {
        _data.Cost->Validate(validation, *Quest);
    }
    _data.ValidateTarget(validation, *Quest, "deliver", "to deliver to");
}

}
