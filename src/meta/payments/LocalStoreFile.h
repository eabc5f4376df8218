#pragma once

#include "engine/reflect/Json.h"

#include <filesystem>
#include <string>

/// The files of the desktop store stand-ins: read whole, and written beside the old file and then renamed, so that a
/// crash leaves the old file or the new one whole.
namespace game::LocalStoreFile {

/// The whole file; empty when it is missing or unreadable.
std::string Read(const std::filesystem::path& path);
/// Creates the folder when needed; a failure is logged and leaves the old file.
void Write(const std::filesystem::path& path, const std::string& text);
/// A text member of a stored state; anything else reads as empty.
std::string TextOf(const engine::Json& value);

}
