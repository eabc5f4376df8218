#pragma once

#include "modes/mining/dig/screen/ISpritesList.h"

#include <functional>

namespace game {

/// A stack whose sprites fade in when they are added and fade out before they leave. A sprite keeps the order it
/// was first given for as long as it stays, and one that comes back while fading out fades in again from the alpha
/// it has reached.
class AnimatedSpritesList final : public ISpritesList {
public:
    /// The source answers the alpha change per second, read at each update.
    explicit AnimatedSpritesList(std::function<float()> getAnimationSpeed);

    const std::vector<VisibleSprite>& SortedSprites() const override { return _sortedSprites; }
    Event<>& OnChanged() override { return _onChanged; }
    void SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) override;

    void Update(float deltaTime);
    /// Appearing sprites jump to full alpha, disappearing ones leave.
    void ForceCompleteAnimations();
    bool HasAnythingToUpdate() const;

private:
    enum class Fade { None, Appearing, Disappearing };

    /// A sprite that is shown or fading, with the order it was given when it appeared.
    struct Entry {
        VisibleSprite Visible;
        std::int32_t Order = 0;
        Fade State = Fade::None;
    };

    std::function<float()> _getAnimationSpeed;
    Event<> _onChanged;
    std::vector<Entry> _entries;  ///< Kept sorted by order; ties keep the order of arrival.
    std::vector<VisibleSprite> _sortedSprites;

    Entry* Find(const engine::Sprite* sprite);
    static bool Contains(const std::vector<SpriteWithOrder>& sprites, const engine::Sprite* sprite);
    void SortAndRaise();
};

}
