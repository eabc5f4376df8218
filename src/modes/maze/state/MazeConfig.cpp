/*
 * Describes the maze event's fields to the reflection system and holds the rules a configuration
 * must meet before the mode can use it. CheckContent runs the base event's checks first and then
 * stops at the first broken rule, so one call reports one problem.
 */
#include "modes/maze/state/MazeConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/quests/MazeAllQuestsConfig.h"
#include "modes/maze/quests/MazeQuestConfig.h"

namespace game {

DESCRIBE(MazeConfig::ArenasGroup) {
    FIELD(ArenaNames);
    FIELD(HeroQuests);
}

DESCRIBE(MazeConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(NotificationCoinsCount);
    FIELD(HeroTemplate);
    FIELD(BeatEnemyLevels);
    FIELD(ArenasGroups);
    FIELD(MaxLevelUpsPerUse);
    FIELD(DefaultEquipment);
    FIELD(Quests).Optional();
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(InfoUI).Optional();
}

void MazeConfig::CheckContent() const {
    EventWithRewardsActiveByTimeConfig::CheckContent();
    if (ArenasGroups.empty()) {
        Throw("The maze needs at least one group of arenas");
    }
    // HeroQuests is not checked, so a group without hero quests passes. Given two groups, {"A"}
    // and {}, the loop accepts the first and throws at the second.
    for (const ArenasGroup& group : ArenasGroups) {
        if (group.ArenaNames.empty()) {
            Throw("Each group of maze arenas needs at least one arena name");
        }
    }
}

}
