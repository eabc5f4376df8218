/*
 * Picks the one box object that matches a chest's rarity and plays its opening. SetRarity has to
 * run before OpenBoxAnimated, which works on the box chosen there.
 */
#include "meta/gacha/EquipmentChestBox.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipmentChestBox, Component) {
    FIELD(BoxesByRarity);
    FIELD(BoxOpenAnimation);
    FIELD(BoxAnimationTime);
}

void EquipmentChestBox::SetRarity(game::Rarity rarity) {
    // Cleared first, so an empty list leaves no box from an earlier call.
    _currentBox = nullptr;
    if (BoxesByRarity.empty()) {
        return;
    }
    const int last = static_cast<int>(BoxesByRarity.size()) - 1;
    // The rarity's number is the list index, held inside the list: with 4 boxes, number 6 takes
    // index 3.
    const int index = std::clamp(static_cast<int>(rarity), 0, last);
    for (int each = 0; each <= last; ++each) {
        const Handle<engine::Animator>& box = BoxesByRarity[static_cast<size_t>(each)];
        if (box) {
            box->GetSceneObject().SetActive(each == index);
        }
    }
    _currentBox = BoxesByRarity[static_cast<size_t>(index)];
}

Routine EquipmentChestBox::OpenBoxAnimated() {
    if (!_currentBox) {
        co_return;
    }
    _currentBox->Play(BoxOpenAnimation);
    // The wait is the configured time, not the animation's own length, so the two have to be kept
    // in step.
    co_yield WaitRealSeconds(BoxAnimationTime);
}

}
