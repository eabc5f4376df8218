/*
 * Walks a cursor over the words of one line. Peek and IsNumberNext look without moving it, while
 * Accept and the Take methods move it forward and never back. Bad input raises ScriptUsageError,
 * which ScriptCommands::Execute turns into a message with the command's usage.
 */
#include "engine/script/ScriptArguments.h"

#include "engine/format/Text.h"
#include "engine/script/ScriptCommands.h"

namespace engine {

ScriptArguments::ScriptArguments(std::vector<ScriptWord> words) : _words(std::move(words)) {}

ScriptWord ScriptArguments::Peek(std::size_t ahead) const {
    return _next + ahead < _words.size() ? _words[_next + ahead] : ScriptWord{};
}

bool ScriptArguments::IsNumberNext() const {
    return !Peek().Quoted && Text::ParseFloat(Peek().Text);
}

bool ScriptArguments::Accept(std::string_view keyword) {
    const bool matches = !Peek().Quoted && Peek().Text == keyword;
    // Adds 1 on a match and 0 otherwise.
    _next += matches;
    return matches;
}

ScriptWord ScriptArguments::TakeWord() {
    if (!HasMore()) {
        throw ScriptUsageError("the line ends too early");
    }
    return _words[_next++];
}

std::string ScriptArguments::TakeText() {
    return TakeWord().Text;
}

float ScriptArguments::TakeNumber() {
    const std::string text = TakeText();
    const std::optional<float> number = Text::ParseFloat(text);
    // Infinity and NaN are refused even where the parser accepts them.
    if (!number || !std::isfinite(*number)) {
        throw ScriptUsageError(text + " is not a number");
    }
    return *number;
}

int ScriptArguments::TakeInteger() {
    const std::string text = TakeText();
    const std::optional<int> number = Text::ParseInt(text);
    if (!number) {
        throw ScriptUsageError(text + " is not a whole number");
    }
    return *number;
}

std::vector<ScriptWord> ScriptArguments::TakeRest() {
    // Moving to the end leaves nothing over for Execute to complain about. With five words and
    // _next at 2, the last three are returned.
    const std::size_t first = std::exchange(_next, _words.size());
    return {_words.begin() + static_cast<std::ptrdiff_t>(first), _words.end()};
}

}
