/*
 * Rebuilds the visible stack from scratch on each call and then notifies listeners, even if the
 * result is the same.
 */
#include "modes/mining/dig/screen/ImmediateSpritesList.h"

#include <algorithm>

namespace game {

void ImmediateSpritesList::SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) {
    std::vector<SpriteWithOrder> sorted = sprites;
    // Entries of equal order keep the sequence they were passed in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const SpriteWithOrder& a, const SpriteWithOrder& b) { return a.Order < b.Order; });
    _sortedSprites.clear();
    for (const SpriteWithOrder& entry : sorted) {
        if (entry.Sprite) {
            _sortedSprites.push_back(VisibleSprite{entry.Sprite, 1.0f});
        }
    }
    _onChanged.Raise();
}

}
