#pragma once

#include "engine/reflect/Json.h"

#include <memory>
#include <string>

/// The content's JSON files as parsed in this start. Templates are built on the same kit files again and again, and
/// assets on the same bases, so each file is read and parsed once and shared until the content can have changed: a
/// restart, new content folders, or files written into them.
namespace engine::ParsedFiles {

/// Null when the file is missing. Throws "path: fault" when it is malformed, every time it is asked for.
std::shared_ptr<const Json> Get(const std::string& path);
/// Drops every file, so that the next Get reads it again.
void Forget();

}
