#pragma once

#include <string>
#include <string_view>

/// The per-player part of the random picks that must come out the same on every device: a hash of the player id.
namespace game::PlayerIdHash {

/// Two accumulators over the id's UTF-16 units taken in pairs, in 32-bit wrapping arithmetic.
int Of(std::string_view playerId);
/// The current profile's player id; empty without a profile.
std::string ForPlayerId();
/// The seed of a pick for the current player: seed plus the hash of the player id, wrapping.
int SeedForCurrentPlayer(int seed);

}
