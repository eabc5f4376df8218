/*
 * Instantiates a template in the active battle and checks the settings for doing so beforehand.
 * Apply chooses the sources, either the living units of tagged spawn points or one tagged place,
 * and hands each to SpawnAt, which makes, parents, scales and times a single copy. Validate
 * follows the same choice of sources, so that quest content is reported when Apply would find
 * nothing to spawn at.
 */
#include "modes/virus_lab/scripting/actions/VirusLabSpawnObjectAction.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLandscape.h"

#include "engine/format/Format.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

DESCRIBE(VirusLabSpawnObjectAction, IVirusLabAction) {
    FIELD(Template).Optional();
    FIELD(Position).Optional();
    FIELD(EnemyTag).Optional();
    FIELD(Offset);
    FIELD(Attach);
    FIELD(Lifetime);
    FIELD(SizeMultiplier);
}

namespace {

bool IsApproximatelyOne(float value) {
    const float difference = std::abs(value - 1.0f);
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(value), 1.0f), 8.0f * std::numeric_limits<float>::denorm_min());
    return difference < tolerance;
}

}

void VirusLabSpawnObjectAction::Apply(const VirusLabActionContext&) const {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!Template || !battle) {
        return;
    }
    // An enemy tag takes over completely: Position is not consulted afterwards, even if no unit
    // was alive and nothing was spawned.
    if (EnemyTag) {
        for (const Handle<VirusLabSpawnPoint>& point : battle->GetSpawnPoints(EnemyTag)) {
            if (!point) {
                continue;
            }
            for (const Handle<Unit>& unit : point->AliveUnits()) {
                if (unit && unit->Transform->RoutinesOwner) {
                    SpawnAt(unit->Transform->RoutinesOwner->GetTransform());
                }
            }
        }
        return;
    }
    Handle<engine::Transform> place;
    if (battle->TryGetSourceTransform(Position, place)) {
        SpawnAt(*place);
    }
}

void VirusLabSpawnObjectAction::SpawnAt(const engine::Transform& source) const {
    // The source arrives as const, but a parent gains a child, so the handle needs mutable access.
    Handle<engine::Transform> parent(const_cast<engine::Transform*>(&source));
    if (!Attach) {
        parent = &VirusLabBattle::Active->VirusLabLandscape->GetTransform();
    }
    // Offset shifts the copy from the source without being turned by the source's rotation.
    const Vector3 position = source.Position() + Vector3(Offset);
    const Handle<engine::SceneObject> copy = Instantiate(Template, position, Quaternion::Identity, parent);
    if (!IsApproximatelyOne(SizeMultiplier)) {
        // Multiplies the scale the copy already has: a local scale of 2 with a multiplier of 1.5
        // ends at 3.
        copy->GetTransform().SetLocalScale(copy->GetTransform().LocalScale() * SizeMultiplier);
    }
    if (Lifetime > 0.0f) {
        Destroy(copy, Lifetime);
    }
}

void VirusLabSpawnObjectAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Template) {
        VirusLabContentNames::OwnerError(validation, owner, "' has spawn object action without template");
    }
    if (EnemyTag) {
        const bool found =
            std::ranges::any_of(validation.SpawnPoints, [this](const Handle<VirusLabSpawnPoint>& point) -> bool {
                return point && point->HasTag(*EnemyTag);
            });
        if (!found) {
            VirusLabContentNames::OwnerError(validation, owner,
                                             "' spawns object on enemy '" + std::string(EnemyTag->AssetName()) +
                                                 "', but level has no spawn point with it");
        }
    } else if (!Position) {
        VirusLabContentNames::OwnerError(validation, owner, "' has spawn object action without position tag");
    } else if (!validation.HasFocusTarget(Position.Get())) {
        VirusLabContentNames::OwnerError(validation, owner,
                                         "' spawns object at tag '" + std::string(Position->AssetName()) +
                                             "', but level has no focus source with it");
    }
    // Zero is reported as well as negatives; 0.5 passes and halves the copy.
    if (SizeMultiplier <= 0.0f) {
        VirusLabContentNames::Error(validation, owner,
                                    Format("VirusLab: '{0}' has spawn object action with size multiplier {1}",
                                           VirusLabQuestValidation::NameOf(owner), SizeMultiplier));
    }
}

}
