#pragma once

#include "core/services/SubModuleBase.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>

namespace game {

class Battle;

/// A group of developer commands that only work during a battle.
class BattleSubModule : public Console::SubModuleBase {
public:
    /// The active battle, or none.
    const Ref<game::Battle>& Battle() const;
    std::optional<std::string> LockExecuteReason() const override;
};

}
