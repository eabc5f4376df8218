#pragma once

#include "meta/campaign/stage_modes/ShoppingConfig.h"
#include "meta/campaign/stage_modes/StageModeBaseComponent.h"

namespace game {

/// The shopping mode: arenas that scatter energy, a stage at a time.
class ShoppingComponent final : public StageModeBaseComponent<ShoppingComponent, ShoppingConfig> {
public:
    /// Saved under "Shopping".
    class Model final : public StageModeModelBase {};

    std::string Name() const override { return "Shopping"; }
    /// The energy its arenas scatter at the current stage.
    float GetEnergy() const;

protected:
    void FillAnalyticsOnWin(Battle& battle, Json& parameters) override;
};

}
