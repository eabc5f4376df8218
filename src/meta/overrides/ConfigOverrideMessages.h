#pragma once

#include <string>
#include <vector>

// The bodies of the "settings/configoverride..." requests. Only the get request is sent by the game; the others
// belong to the designers' tools.

namespace game {

struct ConfigOverrideGetRequest {
    std::string BaselineId;
    int Version = 0;  ///< The cached version, 0 for none.
    std::string AppVersion;
    std::string Platform;
    std::string Country;
    std::string DeviceId;
};

struct ConfigOverrideResponse {
    int Version = 0;
    bool NotModified = false;  ///< The version the client has is current.
    std::string Json;          ///< The payload; empty when the baseline has no overrides now.
};

struct ConfigOverrideListRequest {
    std::string BaselineId;
};

struct ConfigOverrideItemDto {
    std::string BaselineId;
    int Version = 0;
    std::string Filter;
    std::string Json;
};

struct ConfigOverrideListResponse {
    int NextVersion = 0;
    std::vector<ConfigOverrideItemDto> Items;
};

struct ConfigOverrideSetRequest {
    std::string BaselineId;
    int Version = 0;
    std::string Filter;
    std::string Json;
};

struct ConfigOverrideDeleteRequest {
    std::string BaselineId;
    int Version = 0;
};

}
