#pragma once

#include "meta/menu/VisualConfig.h"

/// The main menu's rules for showing the daily rewards by themselves, at most once a day.
namespace game::PopupShowConditions {

/// The calendar's week has an open day to collect, and no rewards screen showed today.
class DailyRewardsCanCollect final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

/// The first-week pass has a day to collect, and no rewards screen showed today.
class FirstWeekPassCanCollect final : public VisualConfig::PopupShowConfig::ICanShow {
public:
    bool UpdateShowStatus() override;
};

}
