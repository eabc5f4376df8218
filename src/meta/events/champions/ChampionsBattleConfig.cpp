/*
 * Registers the champions event's settings and its bot strength classes with the engine's
 * reflection, field by field, so that they can be handled by name.
 */
#include "meta/events/champions/ChampionsBattleConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/champions/ChampionsBattleButton.h"
#include "meta/events/champions/ChampionsBattleProgressUI.h"
#include "meta/events/champions/ChampionsBattleStartUI.h"
#include "meta/events/champions/ChampionsBattleUI.h"
#include "meta/rewards/IReward.h"

namespace game {

DESCRIBE(ChampionsBattleConfig::BotGroup) {
    // Optional because the bracket's numbers rest on the weight and the charge range, which stay
    // required.
    FIELD(Name).Optional();
    FIELD(Weight);
    FIELD(UltimatePerStep);
}

DESCRIBE(ChampionsBattleConfig, EventActiveByTimeConfig) {
    FIELD(StageDurationSeconds);
    FIELD(StartOfferExpireSeconds);
    FIELD(RequireDailyLevelForOffer);
    FIELD(StagesCount);
    FIELD(ProgressBarMaxDiff);
    FIELD(BotsCount);
    FIELD(BotLevelDelta);
    FIELD(BotPowerDelta);
    FIELD(BotStepIntervalSeconds);
    FIELD(BotGroups);
    FIELD(WinRewards);
    // The screen handles may be left unset, whereas the timings, bot ranges, groups and rewards
    // above must be given.
    FIELD(UI).Optional();
    FIELD(StartUI).Optional();
    FIELD(ButtonTemplate).Optional();
    FIELD(ProgressUI).Optional();
    FIELD(StageLocalizationKeys).Optional();
}

}
