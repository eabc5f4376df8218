#pragma once

#include "meta/campaign/stage_modes/StageModeBaseComponent.h"
#include "meta/campaign/stage_modes/ZooConfig.h"

namespace game {

/// The zoo: arenas that scatter pet eggs and bones, a stage at a time.
class ZooComponent final : public StageModeBaseComponent<ZooComponent, ZooConfig> {
public:
    /// Saved under "Zoo".
    class Model final : public StageModeModelBase {};

    std::string Name() const override { return "Zoo"; }
    /// The pet eggs its arenas scatter at the current stage.
    float GetEggs() const;
    /// The bones its arenas scatter at the current stage.
    float GetBones() const;

protected:
    void FillAnalyticsOnWin(Battle& battle, Json& parameters) override;
};

}
