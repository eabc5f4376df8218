#pragma once

#include <string>

/// The spreadsheet library's bulk operations. The configuration tooling gives them their work; in the game they do
/// nothing.
namespace game::GSheets::Utils {

inline void BeginCache() {}
inline void LoadObject(const void* object) {}
inline void EndCache() {}
inline void UploadCsv(const std::string& title, const std::string& csvContent, const std::string& spreadsheetId) {}

}
