#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The content folders, read only. A path is relative to them, with forward slashes: "art/UI/Button.svg".
namespace engine::Content {

/// The game's folder first; the files of a later one add to and hide those of earlier ones. Survives a restart.
void SetFolders(std::vector<std::string> folders);
const std::vector<std::string>& Folders();
/// Tells that files in the folders were written or removed, so that what was read from them is read again.
void Changed();
/// Grows with every change of the folders or of their files, so that what keeps files read can tell when to drop them.
uint64_t Version();

/// False for a path that is empty, absolute, or could lead out of the folders.
bool IsSafePath(std::string_view path);
bool Exists(std::string_view path);
/// The file's bytes; nothing when it is missing or the path is not safe.
std::optional<std::string> Read(std::string_view path);
/// The files anywhere below a folder that have this extension, sorted, without folder and extension:
/// List("art", ".svg") gives "UI/Button".
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}
