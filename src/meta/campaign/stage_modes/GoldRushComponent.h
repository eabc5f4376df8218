#pragma once

#include "meta/campaign/stage_modes/GoldRushConfig.h"
#include "meta/campaign/stage_modes/StageModeBaseComponent.h"

namespace game {

/// The gold rush: arenas full of gold, a stage at a time; the gold scattered grows with the stage.
class GoldRushComponent final : public StageModeBaseComponent<GoldRushComponent, GoldRushConfig> {
public:
    /// Saved under "GoldRush".
    class Model final : public StageModeModelBase {};

    std::string Name() const override { return "GoldRush"; }
    /// The gold its arenas scatter at the current stage.
    float GetGold() const;

protected:
    void FillAnalyticsOnWin(Battle& battle, Json& parameters) override;
};

}
