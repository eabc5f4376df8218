#pragma once

#include <string_view>

/// Keys that are never localised and only tell of a label's state.
namespace game::LocalizationMarker {

inline constexpr std::string_view UnusedSysKey = "sys.text_dont_use";
inline constexpr std::string_view ChangedFromCodeSysKey = "sys.text_changed_from_code";

constexpr bool IsMarker(std::string_view key) {
    return key == UnusedSysKey || key == ChangedFromCodeSysKey;
}

}
