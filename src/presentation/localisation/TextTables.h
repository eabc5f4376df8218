#pragma once

#include "presentation/localisation/SystemLanguage.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The tables text/*.tsv, read as one. The keys and every language's strings come from here, so they stay in step.
/// A line is a key and its texts, separated by tabs; \n in a text breaks the line; # opens a comment line.
namespace game::TextTables {

/// The columns that follow the key.
inline constexpr std::array Languages = {SystemLanguage::English, SystemLanguage::Russian};

/// In the order of the files and their lines.
std::vector<std::string> Keys();
/// One column of Languages, in step with Keys. A missing translation is given in the first language.
std::vector<std::string> Texts(size_t column);

/// Logs an error for each repeated key, missing translation, and translation whose placeholders differ.
void Check();
/// For a CheckContent hook: throws unless the key is empty, a marker, or in a table.
void RequireKey(std::string_view key);

}
