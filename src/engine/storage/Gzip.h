#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Gzip streams (RFC 1952). Strings hold raw bytes.
namespace engine::Gzip {

std::string Compress(std::string_view bytes);
/// Empty for data that is not a whole gzip stream, or that holds more than maxSize bytes.
std::optional<std::string> Decompress(std::string_view stream, std::size_t maxSize);
/// The first size bytes, or all when there are fewer; what follows is not read. Empty for damaged data.
std::optional<std::string> DecompressPrefix(std::string_view stream, std::size_t size);

}
