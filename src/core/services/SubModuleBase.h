#pragma once

#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>

namespace game::Console {

/// The base of a group of developer commands.
class SubModuleBase : public virtual Object {
public:
    // TODO(console): the command table, start-up hooks, rewrites and completion.

    /// Why the module's commands may not run now; nothing when they may.
    virtual std::optional<std::string> LockExecuteReason() const { return std::nullopt; }
};

}
