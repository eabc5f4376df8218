/*
 * Turns a configured target into a cutscene step that shows it. Apply resolves the target once,
 * through FindTarget, and hands the result to the step together with the display settings and
 * OnFinished. When nothing is found no step is added, so OnFinished is not handed on either.
 * Validate and CollectChildren both go on into OnFinished, so that nested actions are checked and
 * found as well.
 */
#include "modes/virus_lab/scripting/actions/VirusLabFocusAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/focus/IVirusLabFocusSource.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/objectives/VirusLabNearestEnemySearch.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionTree.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabFocusStep.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabFocusAction, IVirusLabAction) {
    FIELD(Target).Optional();
    FIELD(Tag).Optional();
    FIELD(ShowArrow);
    FIELD(WaitInput);
    FIELD(HoldTime);
    FIELD(OnFinished).Optional();
}

void VirusLabFocusAction::Apply(const VirusLabActionContext& context) const {
    const std::optional<VirusLabFocusTarget> target = FindTarget();
    if (!target) {
        return;
    }
    context.AddStep(New<VirusLabFocusStep>(context.Cutscene, *target, ShowArrow, WaitInput, HoldTime, OnFinished));
}

std::optional<VirusLabFocusTarget> VirusLabFocusAction::FindTarget() const {
    // A set Target decides alone: if its object has no focus source the search ends here, and Tag
    // is not tried.
    if (Target) {
        const Handle<IVirusLabFocusSource> source = Target->GetComponent<IVirusLabFocusSource>();
        if (!source) {
            return std::nullopt;
        }
        return source->GetFocusTarget();
    }
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle || !Tag) {
        return std::nullopt;
    }
    VirusLabFocusTarget target;
    const auto& spawnPoints = battle->GetSpawnPoints(Tag);
    // Spawn points under the tag take precedence over other focus sources. If the search gets no
    // target from them, the code falls through to the battle's own lookup by the same tag.
    if (!spawnPoints.empty()) {
        VirusLabNearestEnemySearch search;
        search.HeroPosition = VirusLabHeroLocator::Position();
        search.Add(spawnPoints);
        if (search.TryGetTarget(target)) {
            return target;
        }
    }
    if (battle->TryGetFocusTarget(Tag, target)) {
        return target;
    }
    return std::nullopt;
}

void VirusLabFocusAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    VirusLabContentNames::RequireCutscene(validation, "focus", owner);
    // Follows the order of FindTarget: the tag is checked only without a Target, since Apply would
    // not read it otherwise.
    if (Target) {
        if (!Target->GetComponent<IVirusLabFocusSource>()) {
            VirusLabContentNames::OwnerError(
                validation, owner, "' focuses on '" + Target->Name() + "', but it has no focus source component");
        }
    } else if (!Tag) {
        VirusLabContentNames::OwnerError(validation, owner, "' has focus action without target and tag");
    } else if (!validation.HasFocusTarget(Tag.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' focuses on tag '" + std::string(Tag->AssetName()) +
                                             "', but level has no focus source with it");
    }
    // The nested action gets the same owner, so its errors name the same asset.
    if (OnFinished) {
        OnFinished->Validate(validation, owner);
    }
}

void VirusLabFocusAction::CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const {
    VirusLabActionTree::Collect(OnFinished, result);
}

}
