/*
 * Builds the list of arenas that make up a hand-made level and checks, before a build, that the
 * content it names can be loaded. GetData puts the level's own arena first and then one for each
 * direct extra. OnPreprocessBuild walks that same list, so extras are checked by the same rules,
 * and the first missing name ends the check with an exception.
 */
#include "battle/runtime/arena/LevelPreset.h"

#include "battle/runtime/spawning/SpawnConfig.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"

namespace game {

DESCRIBE_ENUM(LevelType, Common, Hard, ExtremelyHard, Boss, Bonus, Lore);

DESCRIBE(LevelPreset) {
    FIELD(ArenaName);
    FIELD(SpawnName);
    FIELD(BackgroundName);
    FIELD(Enemy);
    FIELD(FeatureIds);
    FIELD(Extra);
}

DESCRIBE(FeaturesPreset) {
    FIELD(FeatureIds);
    type.Shorthand("FeatureIds");
}

ArenaInfo LevelPreset::GetArenaInfo() const {
    return {.Enemy = Enemy,
            .Landscape = ArenaName,
            .Spawn = SpawnName,
            .Background = BackgroundName,
            .FeatureIds = FeatureIds};
}

std::vector<ArenaInfo> LevelPreset::GetData() const {
    std::vector<ArenaInfo> infos = {GetArenaInfo()};
    for (const LevelPreset& extra : Extra) {
        infos.push_back(extra.GetArenaInfo());
    }
    return infos;
}

void LevelPreset::OnPreprocessBuild(const std::string& context) const {
    const auto require = [&context](bool exists, std::string_view kind, const std::string& name) {
        // An empty name passes, whatever its lookup gave. The lookups are arguments, so they run
        // before this test, for empty names too.
        if (!exists && !name.empty()) {
            Throw(Format("{0} names the {1} \"{2}\", which does not exist", context, kind, name));
        }
    };
    for (const ArenaInfo& info : GetData()) {
        require(static_cast<bool>(Templates::Load("Levels/" + info.Landscape)), "landscape", info.Landscape);
        require(static_cast<bool>(info.LoadSpawn()), "spawn", info.Spawn);
        require(static_cast<bool>(Templates::Load("Backgrounds/" + info.Background)), "background", info.Background);
    }
}

}
