#pragma once

#include <string_view>

namespace game {

/// What the id of a made-up player says of it: "bot_" seed "_" power "_" level, perhaps followed by further parts
/// that start with "_". A missing part keeps its default; a part that is not a whole number reads as 0.
struct BotId {
    int Seed = 0;
    int Power = 0;
    int Level = 100;

    static BotId Parse(std::string_view playfabId);
};

}
