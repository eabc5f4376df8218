#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolvePopupCloseLock.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace game {

class EvolveBonusConfig;
class Text;

/// The popup of a periodic bonus that gained a level: its icon and what it gives now. Its first moment cannot be
/// closed.
class EvolveSpecialBonusUpgradedPopup final : public Component, public CloseButton::IHandler {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<Text> Description;
    float LockCloseTime = 0.5f;  ///< Seconds of real time after it shows during which it cannot be closed.

    void SetTo(const EvolveBonusConfig& bonus, int32_t level);

    /// Ignored while the popup is still locked.
    void Close() override;

private:
    void WhenEnabled() override;
    void EachFrame() override;

    EvolvePopupCloseLock _closeLock;
};

}
