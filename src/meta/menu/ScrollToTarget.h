#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ScrollView;
class Sequence;

}

namespace game {

/// Scrolls a vertical list with a short tween until an item of it comes into view; the shops use it to jump to a
/// category or a card.
class ScrollToTarget final : public Component {
public:
    Handle<ScrollView> ScrollRect;
    float ScrollToItemSpeed = 0.5f;  ///< Seconds the scroll takes.
    Handle<RectTransform> ScrollRectTransform;
    Ref<engine::Sequence> ScrollToItemSequence;

    /// A scroll still running stops where it stands first.
    void ScrollTo(Handle<RectTransform> targetRect);

private:
    float Destination(const RectTransform& target) const;

    void WhenCreated() override;
    void WhenDisabled() override;
};

}
