/*
 * Replaces the whole stack by passing on a list of one entry.
 */
#include "modes/mining/dig/screen/ISpritesList.h"

namespace game {

void ISpritesList::SetSingleSprite(const Ref<engine::Sprite>& sprite, std::int32_t order) {
    SetActiveSprites({SpriteWithOrder{sprite, order}});
}

}
