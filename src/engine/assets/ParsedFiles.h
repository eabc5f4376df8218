#pragma once

#include "engine/reflect/Json.h"

#include <memory>
#include <string>

/// The content's JSON files as parsed in this start. Templates are built on the same kit files again and again, and
/// assets on the same bases, so such a file is read and parsed once and shared until the content can have changed: a
/// restart, new content folders, or files written into them. A file that is built once, and whose result is kept, is
/// not kept itself: that would hold every file of the content in memory.
namespace engine::ParsedFiles {

enum class Use {
    /// A file that is built once, such as the template or the asset itself.
    Once,
    /// A file that others are built on: kept for all of them.
    Shared,
};

/// Null when the file is missing. Throws "path: fault" when it is malformed, every time it is asked for. A file that is
/// kept already is shared whatever the use.
std::shared_ptr<const Json> Get(const std::string& path, Use use);
/// Drops every file, so that the next Get reads it again.
void Forget();

}
