/*
 * Picks the arenas of a war map's points and checks the map's settings. Each pick seeds its own
 * random generator from the point and the asset's name, so nothing has to be stored to get the
 * same arena again; renaming the asset changes the seeds.
 */
#include "meta/clans/war/ClanWarMapConfig.h"

#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/kinds/PlayerIdHash.h"

namespace game {

DESCRIBE(ClanWarMapConfig, Asset) {
    FIELD(Timestamp);
    FIELD(View);
    FIELD(Objects);
    FIELD(BossCount).Optional();
    FIELD(ObjectNames).Optional();
    FIELD(ZombieLevels);
    FIELD(PvpLevels);
}

namespace {

/// Seeds wrap around like the server's 32-bit sums.
std::int32_t WrappingSum(std::int64_t value) {
    // Passing through the unsigned type keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}

ArenaInfo ClanWarMapConfig::GetZombieLevel(const ClanWarMap::Point& point) const {
    // Point 3 of object 2 with Seed 7 adds 3 + 200 + 7 = 210 to the name's hash.
    const std::int64_t seed = static_cast<std::int64_t>(point.Id) + static_cast<std::int64_t>(point.ObjectId) * 100 +
                              point.Seed + PlayerIdHash::Of(AssetName());
    SystemRandom random(WrappingSum(seed));
    return ZombieLevels.GetRandomLevel(-1, &random);
}

ArenaInfo ClanWarMapConfig::GetPvpLevel(const ClanWarMap::Point& point) const {
    // The holder's hash takes the place that Seed has for zombies, so a new holder changes the
    // seed.
    const std::int64_t playerHash = point.Player.empty() ? 0 : PlayerIdHash::Of(point.Player);
    const std::int64_t seed =
        playerHash + static_cast<std::int64_t>(point.ObjectId) * 100 + point.Id + PlayerIdHash::Of(AssetName());
    SystemRandom random(WrappingSum(seed));
    return PvpLevels.GetRandomLevel(-1, &random);
}

void ClanWarMapConfig::OnPreprocessBuild() {
    const std::string name(AssetName());
    ZombieLevels.Preprocess(name + " zombie levels");
    PvpLevels.Preprocess(name + " pvp levels");
}

void ClanWarMapConfig::CheckContent() const {
    if (View.empty()) {
        Throw("View names no map view");
    }
    // More bosses than objects would make FirstBossObject negative.
    if (BossCount < 0 || BossCount > static_cast<int>(Objects.size())) {
        Throw("BossCount must lie between 0 and the number of Objects");
    }
    ZombieLevels.Preprocess("ZombieLevels");
    PvpLevels.Preprocess("PvpLevels");
}

}
