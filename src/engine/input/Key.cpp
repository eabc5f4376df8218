/*
 * Finds a key by its control name in a table that runs parallel to Key, so the index of the name
 * is the value of the key.
 */
#include "engine/input/Key.h"

#include "engine/input/ControlNames.h"

#include <array>

namespace engine {

namespace {

// Must keep the order of Key: "a" is at index 1, as is Key::A.
constexpr auto KeyNames = std::to_array<std::string_view>({
    // clang-format off
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "space", "enter", "numpadEnter", "tab", "backspace", "delete", "backquote", "escape",
    "upArrow", "downArrow", "leftArrow", "rightArrow", "home", "end", "pageUp", "pageDown",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    // clang-format on
});
// Catches a missing or surplus name, but not two that are swapped.
static_assert(KeyNames.size() == static_cast<std::size_t>(Key::Count));

}

std::optional<Key> ParseKey(std::string_view name) {
    return FindControl<Key>(KeyNames, name);
}

}
