#include "modes/virus_lab/scripting/actions/VirusLabGiveItemAction.h"

#include "battle/units/effects/Drop.h"
#include "battle/units/effects/OneItem.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/quests/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <format>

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
    if (DropPosition) {
        if (!VirusLabBattle::Active) {
            return std::nullopt;
        }
        const Handle<Transform> place = VirusLabBattle::Active->TryGetSourceTransform(DropPosition);
        if (!place) {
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
    const Ref<VirusLabQuestItemConfig> item = Item;
    for (std::int32_t i = 0; i < Count; ++i) {
        const Ref<OneItem> rule = New<OneItem>();
        rule->Item = item;
        rule->DoNotApplyDropCountMultiplier = true;
        Drop::Create(rule, point, 0.0f, std::nullopt, false, false, [item](Drop& drop) {
            if (VirusLabBattle::Active) {
                VirusLabBattle::Active->RegisterSavedQuestItemDrop(drop, item);
            }
        });
    }
}

void VirusLabGiveItemAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Item) {
        VirusLabContentNames::OwnerError(owner, "' has give item action without item");
        return;
    }
    if (Count < 1) {
        Log::Error(std::format("VirusLab: '{0}' gives {1} of '{2}'", VirusLabContentNames::NameOf(owner), Count,
                               Item->AssetName()));
    }
    if (!DropOnGround) {
        return;
    }
    if (!DropPosition) {
        validation.RequireCutscene("give item on ground", owner);
    } else if (!validation.HasFocusTarget(DropPosition)) {
        VirusLabContentNames::OwnerError(owner, "' drops '" + std::string(Item->AssetName()) + "' at tag '" +
                                                    std::string(DropPosition->AssetName()) +
                                                    "', but level has no focus source with it");
    }
}

}
