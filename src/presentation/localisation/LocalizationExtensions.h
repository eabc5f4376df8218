#pragma once

#include "engine/format/Format.h"

namespace game {

namespace LocalizationExtensions {

/// The key's text in the current language. An empty key gives an empty text and an unknown key gives itself.
std::string Localized(std::string_view key);
std::string LocalizedList(std::string_view key, std::span<const engine::FormatArgument> args);

/// The same, with the placeholders {0}, {1:D2} and so on filled.
template <class First, class... Rest>
std::string Localized(std::string_view key, const First& first, const Rest&... rest) {
    const std::array args{engine::FormatArgument(first), engine::FormatArgument(rest)...};
    return LocalizedList(key, args);
}

/// For what may be a key or plain text already. Slower than Localized.
std::string TryLocalized(std::string_view key);

}

using LocalizationExtensions::Localized;
using LocalizationExtensions::TryLocalized;

}
