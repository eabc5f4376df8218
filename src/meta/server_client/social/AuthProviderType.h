#pragma once

#include "meta/server_client/AuthMessages.h"

#include <string>

namespace game {

/// The value's name, as analytics and logs show it: "PlayGames".
std::string ToString(AuthProviderType type);

}
