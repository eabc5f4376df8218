#pragma once

namespace game {

/// What kind of build this is.
namespace BuildConsts {

inline constexpr bool IsEditor = false;
inline constexpr bool IsProduction = true;
inline constexpr bool IsDevelopmentBuild = false;
inline constexpr bool IsReleaseDevBuild = false;
inline constexpr bool IsDev = false;
inline constexpr bool HasCheats = false;

/// Whether it runs without graphics.
bool IsBatchMode();

}

}
