#pragma once

namespace game {
class PlayerProfile;
}

/// The player that the script commands of the meta-game act on.
namespace game::ScriptedPlayer {

/// The current player's profile; throws "There is no player yet" while there is none, which fails the command.
PlayerProfile& Current();

}
