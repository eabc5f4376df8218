#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

/// A short number drawn with one sprite a character, which costs far less than a label.
class SpriteDigitsText final : public Component {
public:
    std::vector<Handle<SpriteRenderer>> Slots;  ///< One for each position; a longer text is cut.
    float Spacing = 0.5f;
    float KerningScale = 1.0f;
    std::vector<Ref<Sprite>> Digits;  ///< From 0 to 9. A character without a sprite is skipped.
    Ref<Sprite> Dot;
    Ref<Sprite> K;
    Ref<Sprite> M;
    Ref<Sprite> B;
    Ref<Sprite> Plus;
    Ref<Sprite> Minus;

    void SetText(std::string_view text);

    /// That of the first slot.
    engine::Color Color() const;
    void SetColor(engine::Color color);

private:
    Ref<Sprite> SpriteOf(char character) const;

    /// Centres that many slots.
    void Layout(size_t count);
};

}
