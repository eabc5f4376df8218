/*
 * Draws random bytes from OpenSSL and spells them as hexadecimal text, two digits for each byte.
 */
#include "server/RandomText.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace server::RandomText {

std::string Bytes(std::size_t byteCount) {
    std::string bytes(byteCount, '\0');
    // Any result but 1 means the buffer may not hold random bytes, so it is not returned.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("the random source failed");
    }
    return bytes;
}

std::string Hex(std::size_t byteCount) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : Bytes(byteCount)) {
        // High half first: 0x3F gives "3F".
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

}
