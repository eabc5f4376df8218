#pragma once

#include <string>
#include <vector>

namespace game {

/// One override: the registry key of a configuration asset ("EnergyConfig:Energy") and a JSON object, carried as
/// text, with the members to change.
struct ConfigOverrideEntry {
    std::string Name;
    std::string Json;
};

/// A versioned set of overrides, as the server sends it and as the device keeps it.
struct ConfigOverridePayload {
    int Version = 0;
    std::string Comment;
    std::vector<ConfigOverrideEntry> Overrides;
};

/// Who a set of overrides is meant for. The server decides by it; the game neither reads nor writes it.
struct ConfigOverrideRollout {
    std::string MinVersion;
    std::string MaxVersion;
    std::vector<std::string> Platforms;
    std::vector<std::string> Countries;
    std::vector<std::string> WhitelistDeviceIds;
};

}
