// The command line's say over the server: `--server URL` points every game server at one address, and `--offline`
// plays without any.

#include "engine/application/Application.h"
#include "engine/object/Log.h"
#include "meta/server_client/SafeUrl.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "platform/network/InternetReachability.h"

#include <algorithm>

namespace game {

namespace {

// Takes the address from the next argument or from behind the equals sign; the first match wins. A
// "--server" at the very end has no value and is passed over. A bare "--server=" yields an empty
// text, which IsAllowed then refuses with the warning.
std::optional<std::string> ServerArgument(const std::vector<std::string>& arguments) {
    static constexpr std::string_view prefix = "--server=";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == "--server" && index + 1 < arguments.size()) {
            return arguments[index + 1];
        }
        if (arguments[index].starts_with(prefix)) {
            return arguments[index].substr(prefix.size());
        }
    }
    return std::nullopt;
}

// The two switches are independent and may both apply. A refused address is not stored, so the
// configured servers stay as they are.
void ApplyServerSwitches() {
    const std::vector<std::string>& arguments = engine::Application::Arguments();
    if (std::ranges::find(arguments, "--offline") != arguments.end()) {
        InternetReachability::SetForceOffline(true);
    }
    if (const std::optional<std::string> url = ServerArgument(arguments)) {
        if (SafeUrl::IsAllowed(*url)) {
            ServerConnectionConfig::OverrideServerUrl(*url);
        } else {
            engine::Log::Warning("--server takes an https address, or an http one on this machine");
        }
    }
}

}

// The address has to be stored before the first ServerConnectionConfig::Instance() call, which
// applies it once while loading.
START_UP_STEP(-50, ApplyServerSwitches);

}
