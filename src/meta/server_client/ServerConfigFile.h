#pragma once

#include "engine/reflect/Json.h"

#include <string>

namespace game {

/// Writes the server's configuration files from the game's configuration assets, as the build exports them. A file
/// keeps the byte-order mark it began with.
namespace ServerConfigFile {

/// The document's JSON text, indented.
void Write(const std::string& path, const engine::Json& document);
/// The whole file as UTF-8, with a byte-order mark exactly when the file there begins with one. Throws when the file
/// cannot be written.
void Write(const std::string& path, const std::string& text);
/// False when the file does not exist or holds fewer than 3 bytes; errors while reading propagate.
bool HasBom(const std::string& path);

}

}
