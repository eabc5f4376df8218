/*
 * Cuts a bot's id at the underscores and reads seed, power and level by position. The first part
 * is not checked, so the caller must know that the id is a bot's.
 */
#include "meta/server_client/services/BotId.h"

#include <charconv>
#include <vector>

namespace game {

namespace {

std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('_', start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The whole part must be digits with an optional minus: "12a", an empty part and an overflowing
// number all give 0.
int WholeNumberOrZero(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}

BotId BotId::Parse(std::string_view playfabId) {
    const std::vector<std::string_view> parts = SplitAtUnderscores(playfabId);
    BotId id;
    if (parts.size() >= 2) {
        id.Seed = WholeNumberOrZero(parts[1]);
    }
    if (parts.size() >= 3) {
        id.Power = WholeNumberOrZero(parts[2]);
    }
    // "bot_7_1500" keeps level 100, but "bot_7_1500_" has an empty fourth part and gets level 0.
    if (parts.size() >= 4) {
        id.Level = WholeNumberOrZero(parts[3]);
    }
    return id;
}

}
