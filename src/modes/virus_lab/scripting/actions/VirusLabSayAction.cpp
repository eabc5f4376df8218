/*
 * Finds who speaks a line and queues a step that shows it. Apply resolves the speaker through
 * FindSpeaker at the time it runs: the cutscene's character, the hero, or the nearest character
 * under a tag. If there is no speaker, no step is added and the line is left out. The text goes to
 * the step as its key, not localized here.
 */
#include "modes/virus_lab/scripting/actions/VirusLabSayAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabSayStep.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <limits>

namespace game {

DESCRIBE_ENUM(VirusLabDialogActor, Npc, Hero, Tag);
DESCRIBE_ENUM(VirusLabSayCamera, Keep, DialogPoint, Actor);

DESCRIBE(VirusLabSayAction, IVirusLabAction) {
    FIELD(Actor);
    FIELD(Tag).Optional();
    FIELD(Text);
    FIELD(Camera);
    FIELD(WaitCamera);
}

void VirusLabSayAction::Apply(const VirusLabActionContext& context) const {
    const std::optional<VirusLabFocusTarget> speaker = FindSpeaker(context);
    if (!speaker) {
        return;
    }
    context.AddStep(New<VirusLabSayStep>(*speaker, Text, Camera, WaitCamera));
}

std::optional<VirusLabFocusTarget> VirusLabSayAction::FindSpeaker(const VirusLabActionContext& context) const {
    // Handled before the battle lookup, since this speaker comes from the cutscene alone.
    if (Actor == VirusLabDialogActor::Npc) {
        if (!context.Cutscene || !context.Cutscene->Npc) {
            return std::nullopt;
        }
        return context.Cutscene->Npc->GetFocusTarget();
    }
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return std::nullopt;
    }
    if (Actor == VirusLabDialogActor::Hero) {
        return battle->GetHeroFocusTarget();
    }
    // The value left over is Tag, so a new actor added to the enum would end up here unless it
    // gets its own branch.
    return FindNearestNpc(*battle);
}

// The character whose camera point is nearest the hero; the first registered wins a tie.
std::optional<VirusLabFocusTarget> VirusLabSayAction::FindNearestNpc(VirusLabBattle& battle) const {
    // Falls back to the origin when there is no hero, and distances are then measured from there.
    const Vector2 hero = VirusLabHeroLocator::Position();
    std::optional<VirusLabFocusTarget> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Handle<VirusLabNpcPoint>& npc : battle.GetNpcs(Tag)) {
        if (!npc) {
            continue;
        }
        VirusLabFocusTarget target = npc->GetFocusTarget();
        // Squared distances order the same way as real ones and save the root. With the hero at
        // (0, 0), camera points at (3, 4) and (6, 0) give 25 and 36, so the first is taken.
        const float distance = (target.GetCameraPosition().XY() - hero).SqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = target;
        }
    }
    return nearest;
}

void VirusLabSayAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabContentNames::RequireCutscene(validation, "say", owner);
    if (Text.empty()) {
        VirusLabContentNames::OwnerError(validation, owner, "' has say action without text");
    }
    // The tag matters to the Tag actor alone, so a leftover tag on another actor is not checked.
    if (Actor != VirusLabDialogActor::Tag) {
        return;
    }
    if (!Tag) {
        VirusLabContentNames::OwnerError(validation, owner, "' has say action without npc tag");
    } else if (!validation.HasNpcWithTag(Tag.Get())) {
        VirusLabContentNames::OwnerError(
            validation, owner, "' says from tag '" + std::string(Tag->AssetName()) + "', but level has no npc with it");
    }
}

}
