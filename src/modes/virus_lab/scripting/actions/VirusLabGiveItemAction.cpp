/*
 * Hands out Count quest items in one of two ways. Without DropOnGround they go straight to the lab
 * component and no battle is needed. Otherwise FindDropPoint picks a place, from the tag or from
 * the cutscene's character, and DropItems creates the drops there and registers them with the
 * battle. If no place is found, nothing is given.
 */
#include "modes/virus_lab/scripting/actions/VirusLabGiveItemAction.h"

#include "battle/units/effects/Drop.h"
#include "battle/units/effects/OneItem.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include "engine/format/Format.h"

namespace game {

DESCRIBE(VirusLabGiveItemAction, IVirusLabAction) {
    FIELD(Item).Optional();
    FIELD(Count);
    FIELD(DropOnGround);
    FIELD(DropPosition).Optional();
}

void VirusLabGiveItemAction::Apply(const VirusLabActionContext& context) const {
    if (!Item || Count < 1) {
        return;
    }
    if (!DropOnGround) {
        if (VirusLabComponent* lab = VirusLabComponent::Current()) {
            // AddQuestItem takes just the id, so a Count of 3 makes three calls.
            for (std::int32_t i = 0; i < Count; ++i) {
                lab->AddQuestItem(Item->ItemId);
            }
        }
        return;
    }
    if (const std::optional<Vector2> point = FindDropPoint(context)) {
        DropItems(*point);
    }
}

std::optional<Vector2> VirusLabGiveItemAction::FindDropPoint(const VirusLabActionContext& context) const {
    // A set DropPosition decides alone: if no battle runs or the tag leads to no place, there is
    // no drop point, and the cutscene's character is not used instead.
    if (DropPosition) {
        if (!VirusLabBattle::Active) {
            return std::nullopt;
        }
        Handle<Transform> place;
        if (!VirusLabBattle::Active->TryGetSourceTransform(DropPosition, place)) {
            return std::nullopt;
        }
        return place->Position().XY();
    }
    if (context.Cutscene && context.Cutscene->Npc) {
        return context.Cutscene->Npc->GetTransform().Position().XY();
    }
    return std::nullopt;
}

// Each drop stands for one saved quest item, so that picking it up or leaving the scene keeps the count right.
void VirusLabGiveItemAction::DropItems(Vector2 point) const {
    // The callback below captures this reference by value, so it needs no pointer to the action
    // itself.
    const Ref<VirusLabQuestItemConfig> item = Item;
    for (std::int32_t i = 0; i < Count; ++i) {
        const Ref<OneItem> rule = New<OneItem>();
        rule->Item = item;
        // The loop already creates one drop for each item of Count, so a multiplier on top would
        // break the one-to-one match with saved items.
        rule->DoNotApplyDropCountMultiplier = true;
        Drop::Create(rule, point, 0.0f, std::nullopt, false, false, [item](Drop& drop) {
            // The battle is looked up when the callback runs, not when the drop is requested, so
            // it is checked again here.
            if (VirusLabBattle::Active) {
                VirusLabBattle::Active->RegisterSavedQuestItemDrop(drop, item);
            }
        });
    }
}

void VirusLabGiveItemAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Item) {
        VirusLabContentNames::OwnerError(validation, owner, "' has give item action without item");
        return;
    }
    // A bad count does not end the checks, so a wrong drop place is reported in the same pass. A
    // missing item does end them, since the messages from here on read its name.
    if (Count < 1) {
        VirusLabContentNames::Error(validation, owner,
                                    Format("VirusLab: '{0}' gives {1} of '{2}'", VirusLabQuestValidation::NameOf(owner),
                                           Count, Item->AssetName()));
    }
    if (!DropOnGround) {
        return;
    }
    // Without a tag the drop point comes from the cutscene's character, hence the need for a
    // cutscene.
    if (!DropPosition) {
        VirusLabContentNames::RequireCutscene(validation, "give item on ground", owner);
    } else if (!validation.HasFocusTarget(DropPosition.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' drops '" + std::string(Item->AssetName()) + "' at tag '" +
                                             std::string(DropPosition->AssetName()) +
                                             "', but level has no focus source with it");
    }
}

}
