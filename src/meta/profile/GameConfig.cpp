#include "meta/profile/GameConfig.h"

#include "battle/runtime/core/BattleConfig.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/server_client/social/SaveProgressConfig.h"

namespace game {

DESCRIBE(GameConfig, Asset) {
    FIELD(InitPlayer);
    FIELD(Battle);
    FIELD(SaveProgress).Optional();
}

}
