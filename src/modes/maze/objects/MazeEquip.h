#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

namespace engine {
class Label;
}

namespace game {

class EquipmentItemConfig;

/// An equipment pick-up: the item when it is better than what the hero wears, and its levels in any case.
class MazeEquip final : public MazeFirstFamilyObject {
public:
    int AddLevels = 0;
    Handle<engine::Label> LevelLabel;     ///< Optional.
    Ref<EquipmentItemConfig> ItemConfig;  ///< Optional.

    void Load() override;
    bool CanInteract() const override { return true; }
    void Interact(Completion onCompleted) override;
    void RefreshLevelLabel();
};

}
