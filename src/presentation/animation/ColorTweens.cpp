/*
 * Builds tweens that fade the colour of an image, a sprite or a label to the clip's Color. Each
 * searches the target and its children for its kind of component and runs for ResolvedDuration,
 * which must be worked out beforehand. If there is no such component the result is empty, and
 * Clip::AddTween skips it.
 */
#include "presentation/animation/ColorTweens.h"

#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

// Image and Label share the colour accessors of Graphic, so one helper serves both.
Ref<Tween> Tint(Handle<Graphic> graphic, Color to, float duration) {
    return graphic ? Tweens::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration) : nullptr;
}

}

DESCRIBE(ColorTweenBase, TweenBase) {
    FIELD(Color);
}

DESCRIBE(ImageColorTween, ColorTweenBase) {}
DESCRIBE(SpriteRendererColorTween, ColorTweenBase) {}
DESCRIBE(TextColorTween, ColorTweenBase) {}

Ref<Tween> ImageColorTween::ConstructTween(Component& target) {
    return Tint(target.GetComponentInChildren<Image>(), Color, ResolvedDuration);
}

Ref<Tween> SpriteRendererColorTween::ConstructTween(Component& target) {
    const Handle<SpriteRenderer> sprite = target.GetComponentInChildren<SpriteRenderer>();
    // The sprite's colour is a plain field without a setter function to pass, so this lambda
    // writes it.
    const auto setColor = [](SpriteRenderer& renderer, engine::Color color) { renderer.Color = color; };
    return sprite ? Tweens::Property(sprite, &SpriteRenderer::Color, setColor, Color, ResolvedDuration) : nullptr;
}

Ref<Tween> TextColorTween::ConstructTween(Component& target) {
    return Tint(target.GetComponentInChildren<Label>(), Color, ResolvedDuration);
}

}
