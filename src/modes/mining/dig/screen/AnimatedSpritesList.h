#pragma once

#include "modes/mining/dig/screen/ISpritesList.h"

#include <functional>
#include <map>
#include <set>

namespace game {

/// A stack whose sprites fade in when they are added and fade out before they leave. A sprite keeps the order it
/// was first given for as long as it stays, and one that comes back while fading out fades in again from the alpha
/// it has reached.
class AnimatedSpritesList final : public ISpritesList {
public:
    /// The source answers the alpha change per second, read at each update.
    explicit AnimatedSpritesList(std::function<float()> getAnimationSpeedFunc);

    const std::vector<VisibleSprite>& SortedSprites() const override { return _sortedSpritesInternal; }
    Event<>& OnChanged() override { return _onChanged; }
    void SetActiveSprites(const std::vector<SpriteWithOrder>& sprites) override;

    const std::function<float()>& GetAnimationSpeedFunc() const { return _getAnimationSpeedFunc; }
    const std::vector<VisibleSprite>& SortedSpritesInternal() const { return _sortedSpritesInternal; }
    const std::map<const engine::Sprite*, VisibleSprite>& VisibleSpritesMap() const { return _visibleSpritesMap; }
    const std::set<const engine::Sprite*>& AppearingSprites() const { return _appearingSprites; }
    const std::set<const engine::Sprite*>& DisappearingSprites() const { return _disappearingSprites; }
    /// The order a shown sprite was given when it appeared.
    std::int32_t SpriteOrdersMap(const engine::Sprite* sprite) const {
        return _spriteOrdersMap.at(sprite).Sprite.Order;
    }

    void Update(float deltaTime);
    /// Appearing sprites jump to full alpha, disappearing ones leave.
    void ForceCompleteAnimations();
    bool HasAnythingToUpdate() const;

private:
    using SpriteKey = const engine::Sprite*;

    /// A sprite's order and when it arrived, so that sprites of one order keep the order of their arrival.
    struct RecordedOrder {
        SpriteWithOrder Sprite;
        std::uint64_t Arrival = 0;
    };

    std::function<float()> _getAnimationSpeedFunc;
    Event<> _onChanged;
    std::vector<VisibleSprite> _sortedSpritesInternal;
    std::map<SpriteKey, VisibleSprite> _visibleSpritesMap;  ///< Every sprite shown or fading.
    std::map<SpriteKey, RecordedOrder> _spriteOrdersMap;    ///< The order each sprite was given when it appeared.
    std::set<SpriteKey> _appearingSprites;
    std::set<SpriteKey> _disappearingSprites;
    std::uint64_t _arrivals = 0;

    void Remove(SpriteKey sprite);
    void RebuildSortedSprites();
};

}
