#pragma once

#include "meta/menu/VisualConfig.h"

namespace game::PopupShowConditions {

/// The main menu's rule for the season-start popup: the pass is open and a new season has begun in this run.
class FirstBattlepassSeason final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

}
