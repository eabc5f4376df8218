#pragma once

#include <string>
#include <vector>

namespace engine {

/// One word of a script line. Quotes keep spaces in it, and mark it as a text on screen rather than a node's name.
struct ScriptWord {
    std::string Text;
    bool Quoted = false;
};

struct ScriptLine {
    std::string Place;   ///< "file:line".
    std::string Source;  ///< As written.
    std::vector<ScriptWord> Words;
};

/// Splits a line at spaces, up to a "#" that begins a word. Inside quotes \", \\ and \n are understood.
/// Throws std::runtime_error for a quote that is never closed.
std::vector<ScriptWord> SplitScriptLine(const std::string& line);

/// The commands of a script file, with those of each "include FILE" (relative to the including file) in its place.
/// Throws std::runtime_error, naming the place, for a file that is missing, malformed or includes itself.
std::vector<ScriptLine> ReadScript(const std::string& path);

}
