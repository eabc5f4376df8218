#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// One challenge: the arena that its stages are fought on, and the icon of its panel.
class ChallengeConfig final : public Asset {
public:
    /// A landscape with its spawn and the arena features of the battle.
    struct LandscapeWithSpawn {
        std::string ArenaName;
        std::string SpawnName;
        std::vector<std::string> FeatureIds;
    };

    Ref<Sprite> Icon;
    int UnlockAtLevel = 0;  ///< Carried in the data; the mode does not read it.
    std::vector<LandscapeWithSpawn> Levels;

    int LevelsCount() const { return static_cast<int>(Levels.size()); }
    /// The arena that a battle of this challenge is fought on: its first level.
    const LandscapeWithSpawn* BattleLevel() const;
    void OnPreprocessBuild() const;
    void CheckContent() const { OnPreprocessBuild(); }
};

}
