#pragma once

#include "meta/evolve/EvolvePopupCloseLock.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <functional>

namespace game {

class HeroViewInUI;
class Text;

/// The popup of a status rise: the previous and the new status, and for attack, health and defence the previous and
/// the new value with the gain. Its first moment cannot be closed.
class EvolveStatusUpgradedPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> PreviousStatus;
    Handle<Text> NewStatus;
    Handle<Text> AttackText;
    Handle<Text> HealthText;
    Handle<Text> DefenceText;
    Handle<HeroViewInUI> HeroView;  ///< Optional: the selected hero in the player's items.
    float LockCloseTime = 0.5f;     ///< Seconds of real time after it shows during which it cannot be closed.

    void SetTo(int32_t newStatusLevel);

    /// Ignored while the popup is still locked.
    void Close() override;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    EvolvePopupCloseLock _closeLock;
};

}
