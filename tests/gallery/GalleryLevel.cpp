/*
 * Passes the battle configuration and arena settings from its described fields to the battle and
 * its launcher on creation, so one component can serve scenes with different levels.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "engine/reflect/Describe.h"

namespace game {

/// Sets up the scene's battle on a level of the gallery.
class GalleryLevel final : public Component {
public:
    Ref<BattleConfig> Config;
    Ref<ArenaConfig> Settings;

private:
    void WhenCreated() override {
        Battle::SetConfig(Config);
        BattleLauncher::SetBattleSettings(Settings);
    }
};

DESCRIBE(GalleryLevel, Component) {
    FIELD(Config);
    FIELD(Settings);
}

}
