/*
 * Measures the nesting of a JSON text in one pass without recursion, so that its depth can be
 * judged before a parser touches it.
 */
#include "server/JsonDepth.h"

namespace server::JsonDepth {

bool Within(std::string_view text, int deepest) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char character : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (character == '\\') {
                escaped = true;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            // With a limit of 2, "[[1]]" passes, while "[[[" is refused at its third bracket
            // without reading on.
            if (++depth > deepest) {
                return false;
            }
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
    return true;
}

}
