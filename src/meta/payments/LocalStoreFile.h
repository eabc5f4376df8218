#pragma once

#include "engine/reflect/Json.h"

#include <filesystem>
#include <functional>
#include <string>

/// The files of the desktop store stand-ins: read whole, and written beside the old file and then renamed, so that a
/// crash leaves the old file or the new one whole.
namespace game::LocalStoreFile {

/// Hands the parsed file to `read`; a missing, unreadable or empty file reads nothing. When the file is no JSON or
/// `read` throws, the warning says that `what` cannot be read, and what `read` took so far stays.
void ReadJson(const std::filesystem::path& path, const std::string& what,
              const std::function<void(const engine::Json&)>& read);
/// Creates the folder when needed; a failure is logged and leaves the old file.
void Write(const std::filesystem::path& path, const std::string& text);
/// A text member of a stored state; anything else reads as empty.
std::string TextOf(const engine::Json& value);

}
