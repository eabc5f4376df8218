/*
 * Describes the members of the override messages to the reflection layer, which lets the
 * serializer turn these structs into JSON and back. It holds no logic.
 */
#include "meta/overrides/ConfigOverrideMessages.h"

#include "engine/reflect/Describe.h"
#include "meta/overrides/ConfigOverridePayload.h"

namespace game {

DESCRIBE(ConfigOverrideEntry) {
    FIELD(Name);
    FIELD(Json);
}

// ConfigOverrideService::Apply reads the cached text into this type, so its member names have to
// match the keys in that text.
DESCRIBE(ConfigOverridePayload) {
    FIELD(Version);
    FIELD(Comment);
    FIELD(Overrides);
}

DESCRIBE(ConfigOverrideRollout) {
    FIELD(MinVersion);
    FIELD(MaxVersion);
    FIELD(Platforms);
    FIELD(Countries);
    FIELD(WhitelistDeviceIds);
}

DESCRIBE(ConfigOverrideGetRequest) {
    FIELD(BaselineId);
    FIELD(Version);
    FIELD(AppVersion);
    FIELD(Platform);
    FIELD(Country);
    FIELD(DeviceId);
}

// StoreReply acts on these three: NotModified keeps the cached document, while an empty Json
// removes it.
DESCRIBE(ConfigOverrideResponse) {
    FIELD(Version);
    FIELD(NotModified);
    FIELD(Json);
}

DESCRIBE(ConfigOverrideListRequest) {
    FIELD(BaselineId);
}

DESCRIBE(ConfigOverrideItemDto) {
    FIELD(BaselineId);
    FIELD(Version);
    FIELD(Filter);
    FIELD(Json);
}

DESCRIBE(ConfigOverrideListResponse) {
    FIELD(NextVersion);
    FIELD(Items);
}

DESCRIBE(ConfigOverrideSetRequest) {
    FIELD(BaselineId);
    FIELD(Version);
    FIELD(Filter);
    FIELD(Json);
}

DESCRIBE(ConfigOverrideDeleteRequest) {
    FIELD(BaselineId);
    FIELD(Version);
}

}
