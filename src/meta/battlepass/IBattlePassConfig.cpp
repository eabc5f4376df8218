/*
 * Picks one of a level's three rewards by track.
 */
#include "meta/battlepass/IBattlePassConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "meta/rewards/IReward.h"

namespace game {

Ref<IReward> IBattlePassLevelReward::Reward(BattlePassRewardType type) const {
    // Without a default case, compilers can warn when a new track is added but not handled here.
    switch (type) {
    case BattlePassRewardType::Free:
        return Free();
    case BattlePassRewardType::Premium:
        return Premium();
    case BattlePassRewardType::Premium2:
        return Premium2();
    }
    Throw(Format("type: {0} is no reward track", static_cast<int32_t>(type)));
}

}
