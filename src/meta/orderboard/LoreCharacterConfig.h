#pragma once

#include "battle/units/UnitConfigRef.h"
#include "engine/reflect/Asset.h"

#include <string>

namespace engine {

class Sprite;

}

namespace game {

/// A character of the campaign's story, who gives the lore tasks of the order board.
class LoreCharacterConfig final : public Asset {
public:
    std::string Name;  ///< A localisation key.
    Ref<Sprite> Head;  ///< The small portrait of the board, the single-task button and start messages.
    Ref<Sprite> Full;  ///< The large portrait of the result header.
    UnitConfigRef Unit;

    std::string GetName() const;
};

}
