#pragma once

#include "meta/campaign/stage_modes/IAlternativeModeInfo.h"

namespace game {

/// The dig-down mine's entry of the modes list: its own panel, the mine's gate and its full-shovels badge.
class MiningAlternativeMode final : public IAlternativeModeInfo {
public:
    const FeatureConfig* Feature() const override;
    bool NeedShowNotification(bool byAds) const override;
    /// The panel opens the window by itself.
    void ShowStartUI() const override {}
};

}
