#pragma once

#include <functional>

/// What a tap on the clan war's map does before it opens a popup: the war is brought up to date first, so that the
/// popup shows the map as the server has it.
namespace game::ClanWarMapSync {

/// Syncs the war behind the input blocker, then calls `open`; a failed sync tells the player and opens nothing.
void ThenOpen(std::function<void()> open);

}
