#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The first clan season and the first player season of the server shard this device plays on, from the envelope's
/// "X-Env-SS", kept per server in the preferences. Features shift the global season numbers by them.
namespace ShardSeasons {

constexpr std::int32_t DefaultClanFirst = -1;
constexpr std::int32_t DefaultPlayerFirst = 0;
constexpr const char* KeyPrefix = "SHARD_SEASONS_";

std::int32_t ClanFirst();
std::int32_t PlayerFirst();
/// -ClanFirst - 1: a clan season is shown as the season plus this.
std::int32_t ClanShift();
/// -PlayerFirst.
std::int32_t PlayerShift();
/// Takes the envelope's text when it is valid: "clan,player".
void Apply(const std::string& text);
std::optional<std::string> CurrentServer();

struct Values {
    std::int32_t ClanFirst = DefaultClanFirst;
    std::int32_t PlayerFirst = DefaultPlayerFirst;
};

/// Two 32-bit integers separated by one comma; anything else is not valid.
std::optional<Values> TryParse(const std::string& text);

}

}
