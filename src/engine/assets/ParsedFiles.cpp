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

/// What a file gives, which it throws when it is a fault.
std::shared_ptr<const Json> Open(const Parsed& parsed) {
    if (const std::string* fault = std::get_if<std::string>(&parsed)) {
        Throw(*fault);
    }
    return std::get<std::shared_ptr<const Json>>(parsed);
}

/// Only the values of a file used once are not kept; that it is missing or malformed is.
bool IsKept(const Parsed& parsed, Use use) {
    const auto* values = std::get_if<std::shared_ptr<const Json>>(&parsed);
    return use == Use::Shared || !values || !*values;
}

}

std::shared_ptr<const Json> Get(const std::string& path, Use use) {
    if (filesVersion != Content::Version()) {
        Forget();
    }
    if (const auto found = files.find(path); found != files.end()) {
        return Open(found->second);
    }
    Parsed parsed = Parse(path);
    if (IsKept(parsed, use)) {
        return Open(files.emplace(path, std::move(parsed)).first->second);
    }
    return Open(parsed);
}

void Forget() {
    files.clear();
    filesVersion = Content::Version();
}

}
