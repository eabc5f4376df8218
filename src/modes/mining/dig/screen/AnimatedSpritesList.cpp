/*
 * Fades sprites in and out, keyed by sprite pointer. SetActiveSprites only decides which keys are
 * appearing or disappearing; Update then moves their alpha by time, and ForceCompleteAnimations
 * skips to the end. Readers see a sorted copy, which is rebuilt after such changes and announced
 * through the change event.
 */
#include "modes/mining/dig/screen/AnimatedSpritesList.h"

#include <algorithm>

namespace game {

AnimatedSpritesList::AnimatedSpritesList(std::function<float()> getAnimationSpeedFunc)
    : _getAnimationSpeedFunc(std::move(getAnimationSpeedFunc)) {}

void AnimatedSpritesList::SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) {
    std::set<SpriteKey> active;
    for (const SpriteWithOrder& sprite : sprites) {
        if (!sprite.Sprite) {
            continue;
        }
        const SpriteKey key = sprite.Sprite.Get();
        active.insert(key);
        // A key that is already present is left untouched, which preserves a half-faded alpha and
        // the first order. If one call lists a sprite twice, its first entry counts.
        _visibleSpritesMap.try_emplace(key, VisibleSprite{sprite.Sprite, 0.0f});
        _spriteOrdersMap.try_emplace(key, RecordedOrder{sprite, _arrivals++});
    }
    for (const auto& [key, visible] : _visibleSpritesMap) {
        if (active.contains(key)) {
            _disappearingSprites.erase(key);
            // A sprite at full alpha stays out of the set; otherwise a settled list would keep
            // reporting work to do.
            if (!_appearingSprites.contains(key) && visible.Alpha < 1.0f) {
                _appearingSprites.insert(key);
            }
            continue;
        }
        _appearingSprites.erase(key);
        _disappearingSprites.insert(key);
    }
    RebuildSortedSprites();
}

void AnimatedSpritesList::Update(float deltaTime) {
    if (!HasAnythingToUpdate()) {
        return;
    }
    // With a speed of 4 and a delta of 0.1 the step is 0.4, so a new sprite goes through 0.4 and
    // 0.8 and is then clamped to 1.
    const float step = _getAnimationSpeedFunc() * deltaTime;
    for (auto appearing = _appearingSprites.begin(); appearing != _appearingSprites.end();) {
        VisibleSprite& visible = _visibleSpritesMap.at(*appearing);
        visible.Alpha += step;
        if (visible.Alpha >= 1.0f) {
            visible.Alpha = 1.0f;
            appearing = _appearingSprites.erase(appearing);
            continue;
        }
        ++appearing;
    }
    // Keys are collected first because Remove erases from the very set this loop walks.
    std::vector<SpriteKey> gone;
    for (const SpriteKey key : _disappearingSprites) {
        VisibleSprite& visible = _visibleSpritesMap.at(key);
        visible.Alpha -= step;
        if (visible.Alpha <= 0.0f) {
            gone.push_back(key);
        }
    }
    for (const SpriteKey key : gone) {
        Remove(key);
    }
    RebuildSortedSprites();
}

void AnimatedSpritesList::ForceCompleteAnimations() {
    for (const SpriteKey key : _appearingSprites) {
        _visibleSpritesMap.at(key).Alpha = 1.0f;
    }
    // Iterates over a copy, since Remove shrinks the original set.
    const std::set<SpriteKey> gone = _disappearingSprites;
    for (const SpriteKey key : gone) {
        Remove(key);
    }
    _appearingSprites.clear();
    _disappearingSprites.clear();
    RebuildSortedSprites();
}

bool AnimatedSpritesList::HasAnythingToUpdate() const {
    return !_appearingSprites.empty() || !_disappearingSprites.empty();
}

void AnimatedSpritesList::Remove(SpriteKey sprite) {
    _visibleSpritesMap.erase(sprite);
    _spriteOrdersMap.erase(sprite);
    _disappearingSprites.erase(sprite);
}

void AnimatedSpritesList::RebuildSortedSprites() {
    std::vector<SpriteKey> keys;
    for (const auto& [key, visible] : _visibleSpritesMap) {
        keys.push_back(key);
    }
    std::ranges::sort(keys, [this](SpriteKey a, SpriteKey b) {
        const RecordedOrder& first = _spriteOrdersMap.at(a);
        const RecordedOrder& second = _spriteOrdersMap.at(b);
        if (first.Sprite.Order != second.Sprite.Order) {
            return first.Sprite.Order < second.Sprite.Order;
        }
        // Without the tie-break, sprites of equal order would be arranged by nothing firmer than
        // their addresses, and the sort is not stable.
        return first.Arrival < second.Arrival;
    });
    _sortedSpritesInternal.clear();
    for (const SpriteKey key : keys) {
        // These are copies, so a new alpha reaches readers only through another rebuild.
        _sortedSpritesInternal.push_back(_visibleSpritesMap.at(key));
    }
    _onChanged.Raise();
}

}
