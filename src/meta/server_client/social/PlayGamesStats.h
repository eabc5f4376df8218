#pragma once

#include "engine/object/Object.h"
#include "meta/statistics/StatisticsComponent.h"

#include <cstdint>
#include <map>
#include <string>

namespace game {

/// Counts battles, PvP battles and the hero's walk from the achievement engine's data records and sends them to Play
/// Games in batches, with the player's progress. Its state lives in process memory only.
class PlayGamesStats {
public:
    static constexpr const char* BattlesPlayed = "battles_played";
    static constexpr const char* PvpBattles = "pvp_battles";
    static constexpr const char* HeroMoveDistance = "hero_move_distance";
    static constexpr const char* ProgressEvent = "progressUpdate";
    static constexpr const char* CurrentProgressProperty = "currentProgress";
    static constexpr const char* PlayerStatsEvent = "player_stats";
    static constexpr const char* PowerProperty = "power";
    static constexpr const char* ZombieProperty = "zombie";
    static constexpr const char* TasksProperty = "tasks";
    static constexpr const char* MiningLevelProperty = "mining_level";
    static constexpr const char* EvilLandProperty = "evil_land";
    static constexpr const char* AmountProperty = "amount";

    /// A data record of the achievement engine, told apart by its type's name; only HeroMoveDistanceData is read.
    static void Report(const engine::Object* record, int count);
    /// Zero and negative amounts are ignored.
    static void Add(const std::string& eventName, std::int64_t amount);
    static void Flush();
    /// The same with the progress values at hand; the progress step is left out without them.
    static void Flush(const StatisticsComponent::Statistic* progress);

    static const std::map<std::string, std::int64_t>& Pending();
};

}
