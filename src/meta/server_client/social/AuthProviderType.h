#pragma once

#include <string>

namespace game {

/// The login and social provider kinds; they travel as these numbers.
enum class AuthProviderType { Device = 0, Google = 1, Apple = 2, Facebook = 3, PlayGames = 4 };

/// The value's name, as analytics and logs show it: "PlayGames".
std::string ToString(AuthProviderType type);

}
