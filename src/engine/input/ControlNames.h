#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// Names of keys, buttons and devices are ASCII and match in any case.
inline bool IsSameControlName(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// The member of an enumeration whose names are listed in its order.
template <class Control>
std::optional<Control> FindControl(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (IsSameControlName(names[index], name)) {
            return static_cast<Control>(index);
        }
    }
    return std::nullopt;
}

}
