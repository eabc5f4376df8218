#include "engine/assets/ParsedFiles.h"

#include "engine/assets/Content.h"
#include "engine/object/Error.h"
#include "engine/object/Statics.h"

#include <map>
#include <variant>

namespace engine::ParsedFiles {
namespace {

/// What reading a file gave: its values, nothing when it is missing, or the fault that makes it malformed.
using Parsed = std::variant<std::shared_ptr<const Json>, std::string>;

std::map<std::string, Parsed, std::less<>> files;
/// The version of the content that the files were read from.
uint64_t filesVersion = 0;

ON_RESET {
    Forget();
}

Parsed Parse(const std::string& path) {
    const std::optional<std::string> text = Content::Read(path);
    if (!text) {
        return std::shared_ptr<const Json>();
    }
    try {
        return std::make_shared<const Json>(Json::Parse(*text));
    } catch (const Error& error) {
        return path + ": " + error.what();
    }
}

}

std::shared_ptr<const Json> Get(const std::string& path) {
    if (filesVersion != Content::Version()) {
        Forget();
    }
    auto found = files.find(path);
    if (found == files.end()) {
        found = files.emplace(path, Parse(path)).first;
    }
    if (const std::string* fault = std::get_if<std::string>(&found->second)) {
        Throw(*fault);
    }
    return std::get<std::shared_ptr<const Json>>(found->second);
}

void Forget() {
    files.clear();
    filesVersion = Content::Version();
}

}
