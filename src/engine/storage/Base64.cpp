/*
 * Converts between bytes and symbols of six bits by pushing them through a small bit buffer. Only
 * the lowest bitCount bits of it are still waiting, so older ones may shift out at the top.
 */
#include "engine/storage/Base64.h"

#include <cstdint>

namespace engine::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WhiteSpace = " \t\r\n";

}

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += Alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    if (bitCount > 0) {
        // Fills the last symbol with zero bits. The byte 77 gives 19 (T) and leaves the bits 01,
        // which become 16 (Q), and padding makes it "TQ==".
        text += Alphabet[bits << (6 - bitCount) & 63];
    }
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string symbols(text);
    std::erase_if(symbols, [](char symbol) { return WhiteSpace.find(symbol) != std::string_view::npos; });
    // Without a symbol before the padding, npos + 1 wraps to 0, so an empty text decodes to no
    // bytes.
    const std::size_t unpadded = symbols.find_last_not_of('=') + 1;
    if (symbols.size() % 4 != 0 || symbols.size() - unpadded > 2) {
        return std::nullopt;
    }
    symbols.resize(unpadded);

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char symbol : symbols) {
        const std::size_t value = Alphabet.find(symbol);
        // This also refuses a "=" between symbols.
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast keeps the low eight bits. Bits left after the last symbol, four for "TQ",
            // are dropped.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}
