#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet and padding (RFC 4648). Strings hold raw bytes.
namespace engine::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Empty for any other stray character or for wrong padding.
std::optional<std::string> Decode(std::string_view text);

}
