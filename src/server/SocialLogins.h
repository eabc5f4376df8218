#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::SocialLogins {

/// The providers of social sign-in, by the numbers that travel in bodies.
enum Provider { Device = 0, Google = 1, Apple = 2, Facebook = 3, PlayGames = 4 };

/// The user id that a login token of the emulated social network proves: "emulated_<type>_<user>", where type is
/// the provider's name or number and must be the provider the token is offered for. Nothing for any other token.
std::optional<std::string> VerifiedUser(int provider, std::string_view token);

}
