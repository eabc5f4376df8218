/*
 * Flattens a script and its includes into one list of lines, each already split into words.
 * ReadFile hands its lines to ReadLine, which either appends the line or calls ReadFile again for
 * an include, so included commands land exactly where the include stood. An error passes back
 * through the same calls and gains a place at each, so its message leads from the outermost file
 * to the faulty line.
 */
#include "engine/script/Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

// The carriage return counts as a space, so files with Windows line ends split the same way.
constexpr const char* Spaces = " \t\r";

/// Reads from the opening quote at `position`, and leaves that after the closing one.
ScriptWord ReadQuoted(const std::string& line, std::size_t& position) {
    ScriptWord word{.Quoted = true};
    for (++position; position < line.size(); ++position) {
        char character = line[position];
        if (character == '"') {
            ++position;
            return word;
        }
        // The character after a backslash is taken as it is, except that n becomes a line break.
        // An escaped quote therefore does not end the word.
        if (character == '\\' && position + 1 < line.size()) {
            ++position;
            character = line[position] == 'n' ? '\n' : line[position];
        }
        word.Text += character;
    }
    throw std::runtime_error("a quote is never closed");
}

ScriptWord ReadBare(const std::string& line, std::size_t& position) {
    const std::size_t start = position;
    // For the last word this is npos. The length below then exceeds the rest of the line, which
    // substr cuts to fit, and the search in SplitScriptLine ends at npos too.
    position = line.find_first_of(Spaces, start);
    return {line.substr(start, position - start)};
}

/// Reads a script and everything that it includes into one list.
class ScriptReader {
public:
    std::vector<ScriptLine> Lines;

    void ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        // Opening a directory as a stream succeeds on some platforms, hence the second test.
        if (!file || !std::filesystem::is_regular_file(path)) {
            throw std::runtime_error("cannot read " + path.string());
        }
        // Different spellings of one path must compare equal, or a loop of includes could go
        // unnoticed.
        const std::filesystem::path identity = std::filesystem::canonical(path);
        if (std::ranges::count(_open, identity) > 0) {
            throw std::runtime_error(path.string() + " includes itself");
        }
        _open.push_back(identity);
        int number = 0;
        for (std::string source; std::getline(file, source);) {
            ReadLine({path.string() + ":" + std::to_string(++number), source}, path.parent_path());
        }
        _open.pop_back();
    }

private:
    void ReadLine(ScriptLine line, const std::filesystem::path& folder) {
        try {
            line.Words = SplitScriptLine(line.Source);
            // With another number of words the line is kept as an ordinary command.
            if (line.Words.size() == 2 && line.Words[0].Text == "include") {
                ReadFile(folder / line.Words[1].Text);
            } else if (!line.Words.empty()) {
                Lines.push_back(line);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(line.Place + ": " + error.what());
        }
    }

    // The files being read now, outermost first. A file leaves the list at its end, so including
    // it twice in a row is allowed and only a cycle is refused.
    std::vector<std::filesystem::path> _open;
};

}

std::vector<ScriptWord> SplitScriptLine(const std::string& line) {
    std::vector<ScriptWord> words;
    std::size_t position = line.find_first_not_of(Spaces);
    // Checked only where a word begins, so a#b stays one word.
    while (position != line.npos && line[position] != '#') {
        words.push_back(line[position] == '"' ? ReadQuoted(line, position) : ReadBare(line, position));
        position = line.find_first_not_of(Spaces, position);
    }
    return words;
}

std::vector<ScriptLine> ReadScript(const std::string& path) {
    ScriptReader reader;
    reader.ReadFile(path);
    return reader.Lines;
}

}
