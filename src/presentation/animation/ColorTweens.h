#pragma once

#include "engine/math/Color.h"
#include "presentation/animation/TweenBase.h"

namespace game {

/// Tints the first graphic of one kind on the target or its active children.
class ColorTweenBase : public TweenBase {
public:
    engine::Color Color = engine::Color::Clear;
};

class ImageColorTween final : public ColorTweenBase {
public:
    Ref<Tween> ConstructTween(Component& target) override;
};

class SpriteRendererColorTween final : public ColorTweenBase {
public:
    Ref<Tween> ConstructTween(Component& target) override;
};

class TextColorTween final : public ColorTweenBase {
public:
    Ref<Tween> ConstructTween(Component& target) override;
};

}
