/*
 * Maps a reward track to its ownership flag; any value besides Free and Premium is answered by
 * HasPass2.
 */
#include "meta/battlepass/IBattlePass.h"

namespace game {

bool IBattlePass::OwnsTrack(BattlePassRewardType type) const {
    if (type == BattlePassRewardType::Free) {
        return true;
    }
    return type == BattlePassRewardType::Premium ? HasPass() : HasPass2();
}

}
