#pragma once

#include "engine/object/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Reads the response headers by which the game server steers every client: time, maintenance, required version,
/// disabled features, a remote kill, the server list's token, the shard's seasons and refresh flags.
namespace ServerEnvelope {

using HeaderReader = std::function<std::optional<std::string>(std::string_view name)>;

/// Raised when a reply asks for the web-shop balance to be fetched again.
engine::Event<>& OnXCoinRefreshRequested();

/// Nothing is read from a reply without "X-Env-T". Errors are logged and go no further.
void Process(const HeaderReader& header);

}

}
