#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// A key by its place on the keyboard, named as on the US layout.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, NumpadEnter, Tab, Backspace, Delete, Backquote,
    Escape,  ///< Also a phone's back key.
    UpArrow, DownArrow, LeftArrow, RightArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Count
};
// clang-format on

/// "w", "7", "f5", "upArrow", in any case. Empty for an unknown name.
std::optional<Key> ParseKey(std::string_view name);

}
