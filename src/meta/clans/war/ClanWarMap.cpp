/*
 * Describes the war map, its points and the holder states to the reflection layer, and holds no
 * logic. A new member has to be listed here as well to be described.
 */
#include "meta/clans/war/ClanWarMap.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ClanWarMap::ObjectStatus, Empty, Zombie, My, Opponent, Mixed);

DESCRIBE(ClanWarMap::Point) {
    FIELD(Id);
    FIELD(ObjectId);
    FIELD(Status);
    FIELD(Player);
    FIELD(HP);
    FIELD(Seed);
}

DESCRIBE(ClanWarMap) {
    FIELD(Id);
    FIELD(MyScore);
    FIELD(OpponentScore);
    FIELD(OpponentClan);
    FIELD(Timestamp);
    FIELD(BossHp);
    FIELD(BossSpawnTimestamp);
    FIELD(PointsForCapture);
    FIELD(PointsCountInObjectById);
    FIELD(Objects);
    FIELD(Points);
}

}
