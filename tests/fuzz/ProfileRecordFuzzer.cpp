// The input is a saved profile record with the version it was saved under, as the game reads it at start-up: old
// versions go through the patcher first. A record that reads must write and read back to the same record.

#include "engine/object/Log.h"
#include "engine/reflect/Json.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"

#include <cstdlib>
#include <string>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static const bool quiet = (engine::Log::SetConsoleOutput(false), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    // Versions 0 to 3: 0 is a record from before versions were kept, 1 and 2 are patched, 3 is read as it stands.
    const int saveVersion = static_cast<unsigned char>(data[0]) % 4;
    const std::string record(data + 1, size - 1);
    Ref<ProfileModel> model;
    try {
        model = PlayerProfileSaver::ReadSerializedProfile(record, saveVersion);
    } catch (const std::exception&) {
        // The game keeps a record that does not read aside and starts afresh.
        return 0;
    }
    if (!model) {
        return 0;
    }
    const std::string written = model->ToJson().Dump();
    const std::string again = ProfileModel::FromJson(engine::Json::Parse(written))->ToJson().Dump();
    if (written != again) {
        std::abort();
    }
    return 0;
}
