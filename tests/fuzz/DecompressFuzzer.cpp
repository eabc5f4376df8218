// The input is tried as a packed text, as the bytes inside one, and as a text that must survive packing.

#include "core/extensions/StringExtensions.h"
#include "engine/object/Error.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"

#include <cstdlib>

using namespace engine;
using namespace game::StringExtensions;

namespace {

/// Padding to a claimed length of megabytes is sound, but would take nearly all the time.
bool ClaimsMegabytes(std::string_view packed) {
    const std::string bytes = Base64::Decode(packed).value_or("");
    std::uint32_t length = 0;
    bytes.copy(reinterpret_cast<char*>(&length), sizeof(length));
    return length > 1 << 16 && length < MaxDecompressedSize;
}

void TryDecompress(std::string_view packed) {
    if (ClaimsMegabytes(packed)) {
        return;
    }
    try {
        Decompress(packed);
    } catch (const Error&) {
        // Refusing is the right answer to most inputs.
    }
}

/// Chance alone seldom makes a stream that gets past its header, so a sound one is damaged where the input says.
void TryDamaged(std::string_view input, const std::string& packed) {
    std::string bytes = Base64::Decode(packed).value();
    if (input.size() >= 2) {
        bytes[static_cast<unsigned char>(input[0]) % bytes.size()] = input[1];
    }
    TryDecompress(Base64::Encode(bytes));
    TryDecompress(Base64::Encode(bytes.substr(0, input.size())));
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    constexpr size_t MaxSize = 1 << 16;
    const std::string_view input(data, size);
    TryDecompress(input);
    TryDecompress(Base64::Encode(input));
    Gzip::Decompress(input, MaxSize);

    const std::string packed = Compress(input);
    if (Decompress(packed) != input) {
        std::abort();
    }
    TryDamaged(input, packed);
    return 0;
}
