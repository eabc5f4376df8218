#include "modes/mining/dig/screen/AnimatedSpritesList.h"

#include <algorithm>

namespace game {

AnimatedSpritesList::AnimatedSpritesList(std::function<float()> getAnimationSpeed)
    : _getAnimationSpeed(std::move(getAnimationSpeed)) {}

void AnimatedSpritesList::SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) {
    for (const SpriteWithOrder& sprite : sprites) {
        if (sprite.Sprite && !Find(sprite.Sprite.Get())) {
            _entries.push_back(Entry{VisibleSprite{sprite.Sprite, 0.0f}, sprite.Order, Fade::None});
        }
    }
    for (Entry& entry : _entries) {
        if (!Contains(sprites, entry.Visible.Sprite.Get())) {
            entry.State = Fade::Disappearing;
            continue;
        }
        if (entry.State == Fade::Disappearing) {
            entry.State = Fade::None;
        }
        if (entry.State != Fade::Appearing && entry.Visible.Alpha < 1.0f) {
            entry.State = Fade::Appearing;
        }
    }
    SortAndRaise();
}

void AnimatedSpritesList::Update(float deltaTime) {
    if (!HasAnythingToUpdate()) {
        return;
    }
    const float step = _getAnimationSpeed() * deltaTime;
    for (Entry& entry : _entries) {
        if (entry.State == Fade::Appearing) {
            entry.Visible.Alpha += step;
            if (entry.Visible.Alpha >= 1.0f) {
                entry.Visible.Alpha = 1.0f;
                entry.State = Fade::None;
            }
        } else if (entry.State == Fade::Disappearing) {
            entry.Visible.Alpha -= step;
        }
    }
    std::erase_if(_entries,
                  [](const Entry& entry) { return entry.State == Fade::Disappearing && entry.Visible.Alpha <= 0.0f; });
    SortAndRaise();
}

void AnimatedSpritesList::ForceCompleteAnimations() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.State == Fade::Disappearing; });
    for (Entry& entry : _entries) {
        if (entry.State == Fade::Appearing) {
            entry.Visible.Alpha = 1.0f;
        }
        entry.State = Fade::None;
    }
    SortAndRaise();
}

bool AnimatedSpritesList::HasAnythingToUpdate() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.State != Fade::None; });
}

AnimatedSpritesList::Entry* AnimatedSpritesList::Find(const engine::Sprite* sprite) {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Visible.Sprite.Get() == sprite; });
    return found == _entries.end() ? nullptr : &*found;
}

bool AnimatedSpritesList::Contains(const std::vector<SpriteWithOrder>& sprites, const engine::Sprite* sprite) {
    return std::ranges::any_of(sprites, [&](const SpriteWithOrder& entry) { return entry.Sprite.Get() == sprite; });
}

void AnimatedSpritesList::SortAndRaise() {
    std::ranges::stable_sort(_entries, [](const Entry& a, const Entry& b) { return a.Order < b.Order; });
    _sortedSprites.clear();
    for (const Entry& entry : _entries) {
        _sortedSprites.push_back(entry.Visible);
    }
    _onChanged.Raise();
}

}
