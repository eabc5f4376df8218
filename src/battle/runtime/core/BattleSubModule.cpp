/*
 * Ties console commands to the active battle: both methods read `Battle::Active`, and without one
 * the commands are refused.
 */
#include "battle/runtime/core/BattleSubModule.h"

#include "battle/runtime/core/Battle.h"

namespace game {

const Ref<Battle>& BattleSubModule::Battle() const {
    return Battle::Active;
}

std::optional<std::string> BattleSubModule::LockExecuteReason() const {
    if (Battle::Active) {
        return std::nullopt;
    }
    return "Can run only in battle";
}

}
