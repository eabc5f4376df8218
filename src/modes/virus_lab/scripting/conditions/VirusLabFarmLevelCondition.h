/*
 * Gives a farm condition the level to read from a farm, that level's limit and an editor text.
 */
#pragma once

#include "modes/virus_lab/scripting/conditions/VirusLabFarmCondition.h"

namespace game {

/// Met once the farm reaches Level.
class VirusLabFarmLevelCondition final : public VirusLabFarmCondition {
public:
    std::string GetEditorText() const override;
    int GetFarmLevel(const VirusLabFarm& farm) const override;
    int GetLevelLimit() const override;
};

}
