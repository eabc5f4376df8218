#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace engine {

class Sprite;

}

namespace game {

/// A page of the diary: its text and its photo, authored inside lore tasks and teleport levels. A page exists only
/// with both.
struct DiaryRecordData {
    std::string Text;  ///< A localisation key.
    Ref<Sprite> Image;

    bool IsValid() const { return !Text.empty() && Image; }
};

}
