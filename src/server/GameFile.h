#pragma once

#include "server/ServerRequest.h"

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// A file of the game's checkout that the server holds to, such as a configuration: where it lies and its JSON.
class GameFile {
public:
    /// The given path, else the first of inRepository under the working folder and under the folders above the
    /// program's own; the working folder's when there is none.
    static std::filesystem::path Locate(const std::string& given, const std::filesystem::path& inRepository);
    /// The file's text without a byte-order mark; nothing when it cannot be opened.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
};

}
