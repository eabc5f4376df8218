#pragma once

#include "core/services/SubModuleBase.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

class Battle;

/// The base of console modules of the meta game, which can always run and reach the battle and the profile.
class MetaSubModule : public Console::SubModuleBase, public IGetCurrentPlayer {
public:
    /// The active battle, or none.
    const Ref<game::Battle>& Battle() const;
    std::optional<std::string> LockExecuteReason() const override { return std::nullopt; }
};

}
