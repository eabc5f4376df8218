#pragma once

#include "meta/menu/VisualConfig.h"

namespace game::PopupShowConditions {

/// Once for each level of a running money box. The level last shown is kept on the device under "Moneybox".
class Moneybox final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

/// Once for each level at which a running money box is full. The level last shown is kept on the device under
/// "MoneyboxFull".
class MoneyboxFull final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

}
