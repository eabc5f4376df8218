/*
 * Fills the popup from a bonus config and a level, and holds back closing through _closeLock.
 * Enabling the popup starts the lock with LockCloseTime, each frame ticks it, and Close leaves the
 * decision to the lock.
 */
#include "meta/evolve/EvolveSpecialBonusUpgradedPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveSpecialBonusUpgradedPopup, Component) {
    FIELD(Icon);
    FIELD(Title);
    FIELD(Description);
    FIELD(LockCloseTime).Optional();
    METHOD(Close);
}

void EvolveSpecialBonusUpgradedPopup::SetTo(const EvolveBonusConfig& bonus, int32_t level) {
    Icon->SetSprite(bonus.Icon);
    Title->SetText(bonus.GetTitle());
    Description->SetText(bonus.GetDescription(level));
}

void EvolveSpecialBonusUpgradedPopup::WhenEnabled() {
    _closeLock.Start(LockCloseTime);
}

void EvolveSpecialBonusUpgradedPopup::EachFrame() {
    _closeLock.Tick();
}

void EvolveSpecialBonusUpgradedPopup::Close() {
    _closeLock.TryClose(*this);
}

}
