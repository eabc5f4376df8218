#pragma once

#include "modes/tower_defence/build_points/TurrholdBuildPoint.h"
#include "modes/tower_defence/state/TurrholdEquipStep.h"

#include <vector>

namespace game {

enum class EquipmentClass;

/// A build point that sells the hero the event's weapons, one step after another, and shuts down after the last.
class TurrholdEquipBuildPoint final : public TurrholdBuildPoint {
public:
    std::vector<TurrholdEquipStep> EquipSteps;  ///< The purchases in order.

    const std::vector<TurrholdEquipStep>& Steps() const { return EquipSteps; }

    bool AlwaysShowUI() const override { return true; }
    bool ShowLevel() const override { return false; }
    std::int32_t GetCurrentCost(const BuildPointState& state) const override;
    bool HasNextStep(const BuildPointState& state) const override;
    Ref<engine::Sprite> GetCurrentIcon(const BuildPointState& state) const override;
    Ref<engine::Sprite> GetPlaceIcon(const BuildPointState& state) const override;
    bool IsUpgrade(const BuildPointState& state) const override;
    std::string GetCurrentName(const BuildPointState& state) const override;

    /// The next step to buy, or null.
    const TurrholdEquipStep* GetCurrentEquipStep(const BuildPointState& state) const;
    /// The latest bought step below the level whose item is of the class, or null.
    const TurrholdEquipStep* FindPreviousStepOfSameClass(std::int32_t currentLevel,
                                                         EquipmentClass equipmentClass) const;
};

}
