/*
 * Splits the work between physics callbacks and the frame loop: entering and leaving only set
 * flags, and EachFrame decides whether to run the action. A condition that turns true while the
 * hero is already standing inside therefore still fires. Leaving clears Fired, which makes the
 * next visit count anew.
 */
#include "modes/virus_lab/scripting/characters/VirusLabTriggerZone.h"

#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabAllAction.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabTriggerZone, Component) {
    FIELD(Trigger).Optional();
    FIELD(Condition).Optional();
    FIELD(OnEntered).Optional();
}

VirusLabTriggerZone::VirusLabTriggerZone()
    : Condition(New<VirusLabAllCondition>()), OnEntered(New<VirusLabAllAction>()) {}

void VirusLabTriggerZone::WhenCreated() {
    if (Trigger) {
        Trigger->OnEnter.Add(this, &VirusLabTriggerZone::HandleEntered);
        Trigger->OnExit.Add(this, &VirusLabTriggerZone::HandleExited);
    }
}

void VirusLabTriggerZone::HandleEntered() {
    HeroInside = true;
}

void VirusLabTriggerZone::HandleExited() {
    HeroInside = false;
    Fired = false;
}

void VirusLabTriggerZone::EachFrame() {
    // Without an active battle the zone waits and does not use up the visit.
    if (!HeroInside || Fired || !VirusLabBattle::Active) {
        return;
    }
    if (Condition && !Condition->IsMet()) {
        return;
    }
    // Set before the action runs: if the action itself moves the hero out, HandleExited clears the
    // flag afterwards and the next visit can fire.
    Fired = true;
    if (OnEntered) {
        OnEntered->Apply(VirusLabActionContext());
    }
}

void VirusLabTriggerZone::CollectActions(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(OnEntered, result);
}

void VirusLabTriggerZone::Validate(VirusLabQuestValidation& validation) const {
    // The field may be left empty on load, but without a trigger no callback is bound and the zone
    // stays silent, so this is reported.
    if (!Trigger) {
        validation.Error("VirusLab: trigger zone '" + GetSceneObject().Name() + "' has no trigger", *this);
    }
    if (Condition) {
        Condition->Validate(validation, *this);
    }
    if (OnEntered) {
        OnEntered->Validate(validation, this);
    }
}

}
