#pragma once

#include <string_view>

namespace server::JsonDepth {

/// The deepest nesting that the server reads. Writing a JSON value out recurses once a level, so a text that nests
/// deeper would run a thread out of stack; the game's own records stay far below it.
constexpr int Deepest = 256;

/// Whether the JSON text nests its objects and lists no deeper than the limit. Brackets inside strings do not count;
/// the text need not be valid JSON.
bool Within(std::string_view text, int deepest = Deepest);

}
