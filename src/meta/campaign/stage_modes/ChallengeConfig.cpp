/*
 * Describes the data of a challenge, hands out its first level as the battle arena and refuses a
 * challenge with no levels.
 */
#include "meta/campaign/stage_modes/ChallengeConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ChallengeConfig::LandscapeWithSpawn) {
    FIELD(ArenaName);
    FIELD(SpawnName);
    FIELD(FeatureIds).Optional();
}

DESCRIBE(ChallengeConfig, Asset) {
    FIELD(Icon);
    FIELD(UnlockAtLevel).Optional();
    FIELD(Levels);
}

const ChallengeConfig::LandscapeWithSpawn* ChallengeConfig::BattleLevel() const {
    // The pointer leads into Levels, so it holds only while that vector is unchanged.
    return Levels.empty() ? nullptr : &Levels.front();
}

void ChallengeConfig::OnPreprocessBuild() const {
    if (Levels.empty()) {
        Throw("A challenge needs a level to be fought on");
    }
}

}
