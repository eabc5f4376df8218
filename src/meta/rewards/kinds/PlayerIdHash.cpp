/*
 * Turns the current player's id into a number and adds it to a seed, so that a pick varies by
 * player but repeats for the same one. The id is decoded to UTF-16 units first, and the hash runs
 * over those units instead of the bytes.
 */
#include "meta/rewards/kinds/PlayerIdHash.h"

#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <cstdint>
#include <vector>

namespace game::PlayerIdHash {

namespace {

/// The UTF-16 units of a UTF-8 text; a malformed byte stands for itself.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
        if (length == 1 || index + static_cast<size_t>(length) > text.size()) {
            units.push_back(lead);
            index += 1;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte. For the bytes C3 A9 it keeps 3,
        // and the loop makes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t codePoint = lead & (0x7fu >> length);
        for (int next = 1; next < length; ++next) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index + next]) & 0x3fu);
        }
        // Code points past 16 bits become a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xd800 + (codePoint >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xdc00 + (codePoint & 0x3ff)));
        } else {
            units.push_back(static_cast<std::uint16_t>(codePoint));
        }
        index += static_cast<size_t>(length);
    }
    return units;
}

}

int Of(std::string_view playerId) {
    std::uint32_t first = 5381;
    std::uint32_t second = 5381;
    const std::vector<std::uint16_t> units = Utf16Units(playerId);
    for (size_t index = 0; index < units.size(); index += 2) {
        first = (first * 33u) ^ units[index];
        // An odd count leaves the last unit without a partner. An empty id skips the loop and
        // gives a constant.
        if (index + 1 < units.size()) {
            second = (second * 33u) ^ units[index + 1];
        }
    }
    return static_cast<int>(first + second * 1566083941u);
}

std::string ForPlayerId() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->PlayfabId() : std::string();
}

int SeedForCurrentPlayer(int seed) {
    // Unsigned addition wraps, where a signed overflow would be undefined.
    return static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(Of(ForPlayerId())));
}

}
