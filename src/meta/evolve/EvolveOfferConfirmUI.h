#pragma once

#include "meta/evolve/EvolveOfferWindow.h"

namespace game {

/// Tells the player what a bought evolve offer added.
class EvolveOfferConfirmUI final : public EvolveOfferWindow {
public:
    void SetTo(const Ref<EvolveOfferConfig>& offer);
};

}
