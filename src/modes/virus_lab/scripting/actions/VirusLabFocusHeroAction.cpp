/*
 * Adds a cutscene step that shows the hero, taking the focus target from the active battle at the
 * moment Apply runs. Without a battle no step is added and OnFinished is not handed on. Validate
 * asks for a cutscene and then, like CollectChildren, goes on into OnFinished.
 */
#include "modes/virus_lab/scripting/actions/VirusLabFocusHeroAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabFocusStep.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabFocusHeroAction, IVirusLabAction) {
    FIELD(WaitInput);
    FIELD(HoldTime);
    FIELD(OnFinished).Optional();
}

void VirusLabFocusHeroAction::Apply(const VirusLabActionContext& context) const {
    if (!VirusLabBattle::Active) {
        return;
    }
    const VirusLabFocusTarget target = VirusLabBattle::Active->GetHeroFocusTarget();
    // The false stands where VirusLabFocusAction passes ShowArrow; the step itself is the same
    // one.
    context.AddStep(New<VirusLabFocusStep>(context.Cutscene, target, false, WaitInput, HoldTime, OnFinished));
}

void VirusLabFocusHeroAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabContentNames::RequireCutscene(validation, "focus hero", owner);
    if (OnFinished) {
        OnFinished->Validate(validation, owner);
    }
}

void VirusLabFocusHeroAction::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(OnFinished, result);
}

}
