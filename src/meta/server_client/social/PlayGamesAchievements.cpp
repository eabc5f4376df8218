/*
 * Compares the player's statistics with a fixed table of achievements and passes progress on to
 * PlayGamesPlatform. Report caps each metric at the entry's threshold, skips what is no higher
 * than the value in the reported map, records the rest and calls Send. Send reports steps or a
 * plain unlock. A refusal or an exception leads to Forget, which erases the record so that the
 * next Report tries again.
 */
#include "meta/server_client/social/PlayGamesAchievements.h"

#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "meta/server_client/social/PlayGamesPlatform.h"

#include <algorithm>

namespace game {
namespace {

using Type = StatisticsComponent::StatisticType;

// Starts empty in each process, so the first Report hands over again whatever was already reached.
std::map<std::string, int> reported;

ON_RESET {
    reported.clear();
}

void Forget(const PlayGamesAchievements::Entry& entry, const std::string& why) {
    reported.erase(entry.Id);
    engine::Log::Warning("PlayGamesAchievements: '" + entry.Name + "' " + why);
}

void Send(const PlayGamesAchievements::Entry& entry, int value) {
    // The entry is captured by value, so the callback stays valid even if it is called after Send
    // has returned.
    const auto answered = [entry](bool accepted) {
        if (!accepted) {
            Forget(entry, "was not accepted");
        }
    };
    try {
        if (entry.IsIncremental()) {
            PlayGamesPlatform::Instance().SetStepsAtLeast(entry.Id, value, answered);
        } else {
            PlayGamesPlatform::Instance().Unlock(entry.Id, answered);
        }
    } catch (const std::exception& error) {
        Forget(entry, std::string("failed: ") + error.what());
    }
}

}

// The threshold alone decides how an entry is reported. "dw_level_2" and "dw_zombie_10000" lie
// within 2 to 10000 and get steps; "dw_tasks_1" and "dw_zombie_25000" lie outside and are unlocked
// in one go.
const std::vector<PlayGamesAchievements::Entry>& PlayGamesAchievements::Entries() {
    static const std::vector<Entry> entries = {
        {"First Victory", "dw_level_2", Type::Level, 2},
        {"Rookie Fighter", "dw_level_5", Type::Level, 5},
        {"Getting Started", "dw_level_10", Type::Level, 10},
        {"Seasoned Survivor", "dw_level_25", Type::Level, 25},
        {"Veteran Fighter", "dw_level_50", Type::Level, 50},
        {"Centurion", "dw_level_100", Type::Level, 100},
        {"Unstoppable", "dw_level_200", Type::Level, 200},
        {"Apocalypse Walker", "dw_level_400", Type::Level, 400},
        {"Legend of the Wasteland", "dw_level_700", Type::Level, 700},
        {"Thousand Levels", "dw_level_1000", Type::Level, 1000},
        {"Endgame Hero", "dw_level_1500", Type::Level, 1500},
        {"First Blood", "dw_zombie_100", Type::Zombie, 100},
        {"Pest Control", "dw_zombie_500", Type::Zombie, 500},
        {"Zombie Slayer", "dw_zombie_1000", Type::Zombie, 1000},
        {"Horde Breaker", "dw_zombie_5000", Type::Zombie, 5000},
        {"Undead Exterminator", "dw_zombie_10000", Type::Zombie, 10000},
        {"Plague Cleaner", "dw_zombie_25000", Type::Zombie, 25000},
        {"Army of One", "dw_zombie_50000", Type::Zombie, 50000},
        {"Hundred Thousand Down", "dw_zombie_100000", Type::Zombie, 100000},
        {"Extinction Event", "dw_zombie_250000", Type::Zombie, 250000},
        {"First Task", "dw_tasks_1", Type::Tasks, 1},
        {"Busy Bee", "dw_tasks_10", Type::Tasks, 10},
        {"Reliable Helper", "dw_tasks_50", Type::Tasks, 50},
        {"Taskmaster", "dw_tasks_200", Type::Tasks, 200},
        {"Workaholic", "dw_tasks_500", Type::Tasks, 500},
        {"Order Machine", "dw_tasks_1000", Type::Tasks, 1000},
        {"Legendary Contractor", "dw_tasks_5000", Type::Tasks, 5000},
        {"Getting Stronger", "dw_power_1000", Type::Power, 1000},
        {"Armed and Ready", "dw_power_5000", Type::Power, 5000},
        {"Powerhouse", "dw_power_25000", Type::Power, 25000},
        {"Heavy Hitter", "dw_power_100000", Type::Power, 100000},
        {"Juggernaut", "dw_power_250000", Type::Power, 250000},
        {"Titan", "dw_power_500000", Type::Power, 500000},
        {"One Million Power", "dw_power_1000000", Type::Power, 1000000},
        {"Miner", "dw_mining_50", Type::Mining, 50},
        {"Deep Digger", "dw_mining_250", Type::Mining, 250},
        {"Tunnel Rat", "dw_mining_1000", Type::Mining, 1000},
        {"Core Explorer", "dw_mining_5000", Type::Mining, 5000},
        {"Abyss Miner", "dw_mining_10000", Type::Mining, 10000},
        {"Bottomless Pit", "dw_mining_20000", Type::Mining, 20000},
        {"Into Evil Land", "dw_evil_land_1", Type::EvilLand, 1},
        {"Evil Land Scout", "dw_evil_land_5", Type::EvilLand, 5},
        {"Evil Land Raider", "dw_evil_land_15", Type::EvilLand, 15},
        {"Evil Land Conqueror", "dw_evil_land_30", Type::EvilLand, 30},
        {"Evil Land Warlord", "dw_evil_land_50", Type::EvilLand, 50},
        {"Ruler of Evil Land", "dw_evil_land_100", Type::EvilLand, 100},
    };
    return entries;
}

// This is the very map that Report checks, so erasing an id through it makes that achievement be
// sent again.
std::map<std::string, int>& PlayGamesAchievements::Reported() {
    return reported;
}

void PlayGamesAchievements::Report(const StatisticsComponent::Statistic& values) {
    for (const Entry& entry : Entries()) {
        if (entry.Id.empty()) {
            continue;
        }
        // At level 7, "dw_level_5" gets 5 and "dw_level_10" gets 7. The cap also ends the
        // reporting: once 5 is recorded for "dw_level_5", no later level counts as new.
        const int value = std::min(values[entry.Metric], entry.Threshold);
        const auto previous = reported.find(entry.Id);
        const bool isNew = previous == reported.end() || previous->second < value;
        // An entry without steps waits for its full threshold: 24999 zombies send nothing for
        // "dw_zombie_25000", while "dw_zombie_10000" going from 300 to 301 sends 301.
        if (value <= 0 || !isNew || (!entry.IsIncremental() && value < entry.Threshold)) {
            continue;
        }
        // Recorded before sending, because a refusal can arrive inside Send and erase the record;
        // in the other order it would be written back and block the retry.
        reported[entry.Id] = value;
        Send(entry, value);
    }
}

}
