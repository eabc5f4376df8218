#pragma once

#include "engine/script/Script.h"

#include <string_view>

namespace engine {

/// The words of a script line, taken from left to right. Taking what is not there throws.
class ScriptArguments {
public:
    explicit ScriptArguments(std::vector<ScriptWord> words);

    bool HasMore() const { return _next < _words.size(); }
    /// An empty word beyond the end.
    ScriptWord Peek(std::size_t ahead = 0) const;
    bool IsNumberNext() const;
    /// Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view keyword);

    ScriptWord TakeWord();
    std::string TakeText();
    float TakeNumber();
    int TakeInteger();
    std::vector<ScriptWord> TakeRest();

private:
    std::vector<ScriptWord> _words;
    std::size_t _next = 0;
};

}
