#pragma once

#include <cstddef>
#include <string>

namespace server::RandomText {

/// Hexadecimal digits (upper case) of byteCount bytes from the system's cryptographic source.
std::string Hex(std::size_t byteCount);
/// Raw bytes from the same source.
std::string Bytes(std::size_t byteCount);

}
