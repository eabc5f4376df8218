#pragma once

#include "meta/menu/VisualConfig.h"

namespace game::PopupShowConditions {

/// The main menu offers the lava king's start screen: no run was started today and the last battle was not lost.
class LavaKingNeedActivate final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

}
