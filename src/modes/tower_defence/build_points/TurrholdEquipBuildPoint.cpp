/*
 * Answers what an equipment point sells next and what it has sold, using the saved level as an
 * index into EquipSteps. Cost, icon, name and the upgrade flag all come from the step at that
 * index, while the search for carried weapons looks at the steps below it. Past the last step
 * there is nothing to sell, and the getters fall back to 0, null or an empty string.
 */
#include "modes/tower_defence/build_points/TurrholdEquipBuildPoint.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/tower_defence/state/BuildPointState.h"
#include "modes/tower_defence/state/TurrholdWeaponEntry.h"

namespace game {

DESCRIBE(TurrholdEquipBuildPoint, TurrholdBuildPoint) {
    FIELD(EquipSteps);
}

namespace {

const EquipmentItemConfig* ItemOf(const TurrholdEquipStep* step) {
    return step && step->Weapon ? step->Weapon->Equipment.Get() : nullptr;
}

}

// Level equals the number of steps bought, so it is also the index of the next one. With three
// steps, level 2 gives the last and level 3 gives null, which HasNextStep reports as the end.
const TurrholdEquipStep* TurrholdEquipBuildPoint::GetCurrentEquipStep(const BuildPointState& state) const {
    if (state.Level < 0 || state.Level >= static_cast<std::int32_t>(EquipSteps.size())) {
        return nullptr;
    }
    return &EquipSteps[state.Level];
}

const TurrholdEquipStep* TurrholdEquipBuildPoint::FindPreviousStepOfSameClass(std::int32_t currentLevel,
                                                                              EquipmentClass equipmentClass) const {
    // Clamped so that a saved level above the list stays in range: level 5 with three steps starts
    // at index 2. Level 0 starts at -1 and finds nothing.
    const std::int32_t last = std::min(currentLevel, static_cast<std::int32_t>(EquipSteps.size())) - 1;
    for (std::int32_t index = last; index >= 0; index--) {
        const EquipmentItemConfig* item = ItemOf(&EquipSteps[index]);
        if (item && item->Class == equipmentClass) {
            return &EquipSteps[index];
        }
    }
    return nullptr;
}

bool TurrholdEquipBuildPoint::HasNextStep(const BuildPointState& state) const {
    return GetCurrentEquipStep(state) != nullptr;
}

std::int32_t TurrholdEquipBuildPoint::GetCurrentCost(const BuildPointState& state) const {
    const TurrholdEquipStep* step = GetCurrentEquipStep(state);
    return step ? step->Cost : 0;
}

Ref<engine::Sprite> TurrholdEquipBuildPoint::GetCurrentIcon(const BuildPointState& state) const {
    const TurrholdEquipStep* step = GetCurrentEquipStep(state);
    return step ? step->Icon() : nullptr;
}

Ref<engine::Sprite> TurrholdEquipBuildPoint::GetPlaceIcon(const BuildPointState& state) const {
    return GetCurrentIcon(state);
}

bool TurrholdEquipBuildPoint::IsUpgrade(const BuildPointState& state) const {
    const TurrholdEquipStep* next = GetCurrentEquipStep(state);
    const EquipmentItemConfig* item = ItemOf(next);
    if (!item) {
        return false;
    }
    const TurrholdEquipStep* carried = FindPreviousStepOfSameClass(state.Level, item->Class);
    // Being of the same class is not enough: the next step is an upgrade only if it sells the very
    // item config carried now. Another melee weapon counts as a new one.
    return carried && ItemOf(carried) == item;
}

std::string TurrholdEquipBuildPoint::GetCurrentName(const BuildPointState& state) const {
    const TurrholdEquipStep* next = GetCurrentEquipStep(state);
    const EquipmentItemConfig* item = ItemOf(next);
    return item ? item->Caption() : std::string();
}

}
