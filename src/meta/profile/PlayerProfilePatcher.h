#pragma once

#include <string>
#include <string_view>

namespace engine {
class Json;
}

namespace game {

class ISavePatcher;

/// Brings the JSON of a saved record written by an older build to the current layout, one version step at a time.
namespace PlayerProfilePatcher {

/// Throws when the text is not a record of the older layout that the steps expect.
std::string PatchSerializedProfile(std::string_view json);
/// Runs the patcher and stamps the target when the record's "SaveVersion" is below it.
void PatchIfNeeded(engine::Json& record, int targetVersion, const ISavePatcher& patcher);

}

}
