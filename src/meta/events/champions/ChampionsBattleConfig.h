#pragma once

#include "core/math/MinMax.h"
#include "meta/events/EventActiveByTimeConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ChampionsBattleButton;
class ChampionsBattleProgressUI;
class ChampionsBattleStartUI;
class ChampionsBattleUI;
class IReward;

/// The champions battle: an eight-seat knockout bracket against bots, stage by stage on ultimate charge, with the
/// bots' strength classes, the win reward and the event's screens.
class ChampionsBattleConfig final : public EventActiveByTimeConfig {
public:
    /// A strength class of the bots: its share of them and the charge one of them gains per step.
    struct BotGroup {
        std::string Name;     ///< For designers.
        float Weight = 0.0f;  ///< A negative weight counts as 0.
        MinMaxInt UltimatePerStep;
    };

    std::int32_t StageDurationSeconds = 300;
    std::int32_t StartOfferExpireSeconds = 86400;
    bool RequireDailyLevelForOffer = false;
    std::int32_t StagesCount = 3;
    std::int32_t ProgressBarMaxDiff = 500;
    std::int32_t BotsCount = 7;
    MinMaxInt BotLevelDelta{-30, 30};
    MinMaxInt BotPowerDelta{-8000, 8000};
    MinMaxInt BotStepIntervalSeconds{10, 20};
    std::vector<BotGroup> BotGroups;
    std::vector<Ref<IReward>> WinRewards;
    Handle<ChampionsBattleUI> UI;
    Handle<ChampionsBattleStartUI> StartUI;
    Handle<ChampionsBattleButton> ButtonTemplate;
    Handle<ChampionsBattleProgressUI> ProgressUI;
    /// Stage names by stage index.
    std::vector<std::string> StageLocalizationKeys{"champions_battle.stage.quarterfinal",
                                                   "champions_battle.stage.semifinal", "champions_battle.stage.final"};
};

}
