#pragma once

#include "meta/events/EventWithRewardsActiveByTimeConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EquipmentItemConfig;
class EventPackUI;
class MazeAllQuestsConfig;
class MazeHero;
class MazeQuestConfig;
class ResourceFlyEffectConfig;

/// The maze event: its schedule and packs (the timed event's), the coins of a launch, the groups of arenas that the
/// launches walk through in turn, the hero's template, default equipment and level rules, and every quest.
class MazeConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    /// The arenas of one launch, in the order the teleports lead through them, and the quests the hero gives himself.
    struct ArenasGroup {
        std::vector<std::string> ArenaNames;  ///< Templates under "Maze/Arenas/".
        std::vector<Ref<MazeQuestConfig>> HeroQuests;
    };

    std::int32_t StartCoins = 0;               ///< Granted when a launch is activated.
    std::int32_t GemsPerCoinCompensation = 0;  ///< Gems mailed per coin left at the end; below 1 no mail is sent.
    std::int32_t NotificationCoinsCount = 0;   ///< The maze badge shows from this many coins on.
    Handle<MazeHero> HeroTemplate;             ///< Instantiated by the scene's start.
    std::int32_t BeatEnemyLevels = 3;          ///< Hero levels gained for beating an enemy.
    std::vector<ArenasGroup> ArenasGroups;     ///< One is played a launch, by the launch's number.
    std::int32_t MaxLevelUpsPerUse = 10;       ///< Most level-ups one press of the level-up button buys.
    std::vector<Ref<EquipmentItemConfig>> DefaultEquipment;  ///< Worn at level 0 from the launch's start.
    Ref<MazeAllQuestsConfig> Quests;
    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Handle<EventPackUI> DiscountUI;  ///< The discount pack popup.
    Handle<SceneObject> InfoUI;      ///< The rules popup, also shown after a lost fight.

    /// The base's checks, then: at least one group, and each with at least one arena name.
    void CheckContent() const;
};

}
