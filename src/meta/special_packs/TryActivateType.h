#pragma once

#include <cstdint>

namespace game {

/// What may switch a special-packs category on.
enum class TryActivateType : int32_t {
    MainMenuLoaded = 0,
    MainTabOpened = 1,
};

}
