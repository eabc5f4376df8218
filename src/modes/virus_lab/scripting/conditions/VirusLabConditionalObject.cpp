/*
 * Switches its scene object on and off as the quest book changes. Init subscribes and applies the
 * state at once; from then on each change runs Refresh, which moves the object to its saved place
 * and then sets its activity. The subscription is kept while the object is off, so a later change
 * can show it again.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabConditionalObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabConditionalObject, Component) {
    FIELD(Condition).Optional();
    FIELD(PositionTag).Optional();
}

VirusLabConditionalObject::VirusLabConditionalObject() : Condition(New<VirusLabAllCondition>()) {}

void VirusLabConditionalObject::Init() {
    // Needs a battle whose quest book already exists.
    VirusLabQuestAccess::Battle().Quests->OnChanged.Add(this, &VirusLabConditionalObject::Refresh);
    _subscribed = true;
    Refresh();
}

void VirusLabConditionalObject::Refresh() {
    const bool shown = !Condition || Condition->IsMet();
    // Placed before it is switched on, so it does not appear at its old spot first.
    if (shown) {
        PlaceAtSavedPosition();
    }
    SceneObject& object = GetSceneObject();
    if (object.IsActiveSelf() != shown) {
        object.SetActive(shown);
    }
}

void VirusLabConditionalObject::PlaceAtSavedPosition() {
    if (!PositionTag) {
        return;
    }
    const std::optional<Vector2> position = VirusLabQuestAccess::Lab().TryGetPosition(PositionTag->TagId);
    if (position) {
        // Only X and Y are saved; Z is put to 0. Without a saved position the object stays where
        // it is.
        GetTransform().SetPosition(Vector3{position->X, position->Y, 0});
    }
}

void VirusLabConditionalObject::Validate(VirusLabQuestValidation& validation) const {
    if (Condition) {
        Condition->Validate(validation, *this);
    }
}

void VirusLabConditionalObject::WhenDestroyed() {
    // Init may never have run, and the battle or its quest book may already be gone when the
    // object is destroyed.
    if (_subscribed && VirusLabQuestAccess::HasBattle() && VirusLabQuestAccess::Battle().Quests) {
        VirusLabQuestAccess::Battle().Quests->OnChanged.RemoveAll(this);
    }
}

}
