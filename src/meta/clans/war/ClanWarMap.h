#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The client's copy of a clan war: the two clans' scores, the end of the war, the bosses' state, and who holds
/// each object and each of its points. The server owns the war; every answer replaces this copy.
class ClanWarMap {
public:
    /// Who holds an object, or who stands on a point.
    enum class ObjectStatus {
        Empty = -1,
        Zombie = 0,
        My = 1,
        Opponent = 2,
        Mixed = 3,
    };

    /// A place inside an object where a hero, a zombie or nobody stands.
    struct Point {
        std::int32_t Id = 0;        ///< Index inside its object; negative for endless zombies.
        std::int32_t ObjectId = 0;  ///< -1 for endless zombies.
        ObjectStatus Status = ObjectStatus::Empty;
        std::string Player;  ///< The hero's player id; empty for zombies and free places.
        float HP = 1.0f;     ///< On a boss object, the share of the boss's damage the hero dealt.
        std::int32_t Seed = 0;

        bool IsEndless() const { return Id < 0; }
    };

    std::string Id;  ///< The name of the map's configuration asset.
    std::int32_t MyScore = 0;
    std::int32_t OpponentScore = 0;
    std::string OpponentClan;                      ///< Empty while the clan is not paired.
    std::int32_t Timestamp = 0;                    ///< The end of the war.
    std::vector<float> BossHp;                     ///< Per boss: damage dealt, 0..1 (1: defeated or respawning).
    std::vector<std::int32_t> BossSpawnTimestamp;  ///< Per boss: when it returns; 0 or less: no respawn pending.
    std::vector<std::int32_t> PointsForCapture;    ///< Per object: points per hour for holding it.
    std::vector<std::int32_t> PointsCountInObjectById;
    std::vector<ObjectStatus> Objects;
    std::vector<Point> Points;  ///< Only the occupied ones.
};

}
