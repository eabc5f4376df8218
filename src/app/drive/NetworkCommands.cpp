// The commands of scripts that take the device's network away and give it back, as a phone in a tunnel would.

#include "engine/script/ScriptCommands.h"
#include "platform/network/InternetReachability.h"

namespace game {

/// `network off` and `network on`: whether the device can reach any network, the game server included.
SCRIPT_COMMAND("network", "on|off") {
    if (arguments.Accept("on")) {
        InternetReachability::SetNetworkReachable(true);
    } else if (arguments.Accept("off")) {
        InternetReachability::SetNetworkReachable(false);
    } else {
        throw engine::ScriptUsageError("network takes on or off");
    }
}

SCRIPT_VALUE("network") {
    return InternetReachability::HasInternet();
}

}
