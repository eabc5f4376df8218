/*
 * Turns tagged characters through the active battle, with the direction choosing the path. The Tag
 * direction first resolves LookAt to a transform and passes on its position, while the other
 * directions go straight to the battle. Validation follows the same split, so LookAt is checked
 * only where Apply would use it.
 */
#include "modes/virus_lab/scripting/actions/VirusLabFaceNpcAction.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabFaceNpcAction, IVirusLabAction) {
    FIELD(Target).Optional();
    FIELD(Direction);
    FIELD(LookAt).Optional();
}

void VirusLabFaceNpcAction::Apply(const VirusLabActionContext&) const {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return;
    }
    // Only the Tag direction has a point to pass; the others hand over a default vector in its
    // place.
    if (Direction != VirusLabFaceDirection::Tag) {
        battle->FaceNpcs(Target, Direction, Vector2());
        return;
    }
    Handle<Transform> place;
    // When LookAt cannot be resolved nobody is turned, and the handle is read only after success.
    if (battle->TryGetSourceTransform(LookAt, place)) {
        battle->FaceNpcs(Target, Direction, place->Position().XY());
    }
}

void VirusLabFaceNpcAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    // This check does not end the validation, so an action with the Tag direction and both tags
    // empty logs two errors.
    if (!Target) {
        VirusLabContentNames::OwnerError(validation, owner, "' has face action without target");
    } else if (!validation.HasNpcWithTag(Target.Get())) {
        VirusLabContentNames::OwnerError(
            validation, owner, "' turns tag '" + std::string(Target->AssetName()) + "', but level has no npc with it");
    }
    if (Direction != VirusLabFaceDirection::Tag) {
        return;
    }
    if (!LookAt) {
        VirusLabContentNames::OwnerError(validation, owner, "' has face action without look at tag");
    } else if (!validation.HasFocusTarget(LookAt.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' looks at tag '" + std::string(LookAt->AssetName()) +
                                             "', but level has no focus source with it");
    }
}

}
