/*
 * Moves the characters of a tag and saves their new position. Apply first resolves the places it
 * needs, then saves, then either teleports or starts a walk through the battle. A tag without a
 * place stops it before the save, so state and world stay as they were. Validate reports such
 * tags, and ValidatePlace words the message for each of them.
 */
#include "modes/virus_lab/scripting/actions/VirusLabSetPositionAction.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabWaitArrivalStep.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <optional>

namespace game {

DESCRIBE(VirusLabSetPositionAction, IVirusLabAction) {
    FIELD(Target).Optional();
    FIELD(Destination).Optional();
    FIELD(Teleport);
    FIELD(Wait);
    FIELD(TeleportOnArrival).Optional();
    FIELD(ArriveFacing);
    FIELD(ArriveLookAt).Optional();
}

namespace {

std::optional<Vector2> TagPosition(VirusLabBattle& battle, const Ref<VirusLabTagConfig>& tag) {
    Handle<Transform> place;
    if (!battle.TryGetSourceTransform(tag, place)) {
        return std::nullopt;
    }
    return place->Position().XY();
}

}

void VirusLabSetPositionAction::Apply(const VirusLabActionContext& context) const {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    VirusLabComponent* lab = VirusLabComponent::Current();
    if (!battle || !lab || !Target) {
        return;
    }
    const std::optional<Vector2> destination = TagPosition(*battle, Destination);
    if (!destination) {
        return;
    }
    Vector2 lookAt;
    // The look-at point is resolved for the Tag facing alone; for other facings the battle gets
    // the default vector along with the direction.
    if (ArriveFacing == VirusLabFaceDirection::Tag) {
        const std::optional<Vector2> point = TagPosition(*battle, ArriveLookAt);
        if (!point) {
            return;
        }
        lookAt = *point;
    }
    // The saved place is where the characters stand in the end, not where the walk leads. With
    // Destination at (5, 0) and TeleportOnArrival at (20, 3), they walk to (5, 0) while (20, 3) is
    // saved. A teleport ignores TeleportOnArrival and saves Destination.
    Vector2 saved = *destination;
    if (!Teleport && TeleportOnArrival) {
        const std::optional<Vector2> point = TagPosition(*battle, TeleportOnArrival);
        if (!point) {
            return;
        }
        saved = *point;
    }
    lab->SavePosition(Target->TagId, saved);
    if (Teleport) {
        // This branch gives no move order: the saved position and the world notice carry the new
        // place, so the save has to come first. The characters are turned after that.
        battle->NotifyWorldChanged();
        battle->FaceNpcs(Target, ArriveFacing, lookAt);
        return;
    }
    battle->MoveNpcs(Target, *destination, ArriveFacing, lookAt);
    battle->NotifyWorldChanged();
    // Outside a cutscene Wait has no effect, and the walk goes on by itself.
    if (Wait && context.HasCutscene()) {
        context.AddStep(New<VirusLabWaitArrivalStep>(Target));
    }
}

void VirusLabSetPositionAction::ValidatePlace(VirusLabQuestValidation& validation, const Object* owner,
                                              const Ref<VirusLabTagConfig>& tag, const std::string& verb) const {
    // An empty tag passes silently, because a missing Destination or ArriveLookAt is reported by
    // Validate and TeleportOnArrival may be left out.
    if (tag && !validation.HasFocusTarget(tag.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' " + verb + " tag '" + std::string(tag->AssetName()) + "'" +
                                             (verb == "teleports to" ? " on arrival" : "") +
                                             ", but level has no focus source with it");
    }
}

void VirusLabSetPositionAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Target) {
        VirusLabContentNames::OwnerError(validation, owner, "' has set position action without target");
    }
    if (!Destination) {
        VirusLabContentNames::OwnerError(validation, owner, "' has set position action without destination");
    }
    ValidatePlace(validation, owner, Destination, "moves to");
    ValidatePlace(validation, owner, TeleportOnArrival, "teleports to");
    if (ArriveFacing != VirusLabFaceDirection::Tag) {
        return;
    }
    if (!ArriveLookAt) {
        VirusLabContentNames::OwnerError(validation, owner, "' has set position action without arrive look at tag");
    } else {
        ValidatePlace(validation, owner, ArriveLookAt, "looks at");
    }
}

}
