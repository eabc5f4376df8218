#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class ClanFeeProgressPanelUI;

/// Yesterday's clan donations on the ladder, with the button that collects what they earned; it opens the donations
/// afterwards.
class ClanFeeRewardsPopupUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ClanFeeProgressPanelUI> ProgressPanel;
    std::function<void()> OnClaimed;

    void Refresh();
    void Claim();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
