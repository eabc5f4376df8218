#pragma once

#include "battle/runtime/arena/ArenaConfig.h"

#include <string>
#include <vector>

namespace game {

/// What a level is to the player. The numbers are shared with the meta-game.
enum class LevelType { Common, Hard, ExtremelyHard, Boss, Bonus, Lore };

/// A level that is put together by hand, from the names of its content.
struct LevelPreset {
    std::string ArenaName;  ///< The landscape.
    std::string SpawnName;
    std::string BackgroundName;
    std::string Enemy;  ///< The one that stands for the level in previews.
    std::vector<std::string> FeatureIds;
    std::vector<LevelPreset> Extra;  ///< Further arenas. Their own extras are not followed.

    const std::string& GetArena() const { return ArenaName; }
    const std::string& GetSpawn() const { return SpawnName; }
    const std::string& GetBackground() const { return BackgroundName; }
    const std::string& GetEnemyForPreviewName() const { return Enemy; }
    std::vector<std::string> GetFeatureIds() const { return FeatureIds; }

    ArenaInfo GetArenaInfo() const;
    /// Its own arena, then the extra ones.
    std::vector<ArenaInfo> GetData() const;

    /// Throws when a name leads to nothing. The context says in the message which level this is.
    void OnPreprocessBuild(const std::string& context) const;
    void CheckContent() const { OnPreprocessBuild("The level"); }
};

/// Feature ids that a game mode attaches to its levels.
struct FeaturesPreset {
    std::vector<std::string> FeatureIds;

    std::vector<std::string> GetFeatureIds() const { return FeatureIds; }
    void OnPreprocessBuild() const { GetFeatureIds(); }
};

}
