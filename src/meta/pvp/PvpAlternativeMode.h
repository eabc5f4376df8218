#pragma once

#include "meta/campaign/stage_modes/IAlternativeModeInfo.h"

namespace game {

class PvpUI;

/// The arena's entry in the modes list: the arena's gate and badge, and the arena screen when the player picks it.
class PvpAlternativeMode final : public IAlternativeModeInfo {
public:
    Handle<PvpUI> PvpScreen;  ///< The arena screen.

    const FeatureConfig* Feature() const override;
    bool NeedShowNotification(bool byAds) const override;
    void ShowStartUI() const override;
    bool ListsBattleType(BattleType battleType) const override { return battleType == BattleType::Pvp; }
};

}
