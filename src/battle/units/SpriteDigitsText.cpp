/*
 * Draws a short text by giving each character's sprite to the next free slot, hiding the slots
 * left over and centring the used ones. SetText does all of this in one pass; colour is separate
 * and stays on the slots when the text changes.
 */
#include "battle/units/SpriteDigitsText.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(SpriteDigitsText, Component) {
    FIELD(Slots);
    FIELD(Spacing);
    FIELD(KerningScale);
    FIELD(Digits);
    FIELD(Dot).Optional();
    FIELD(K).Optional();
    FIELD(M).Optional();
    FIELD(B).Optional();
    FIELD(Plus).Optional();
    FIELD(Minus).Optional();
}

void SpriteDigitsText::SetText(std::string_view text) {
    size_t used = 0;
    for (const char character : text) {
        if (used == Slots.size()) {
            break;
        }
        // A character without a sprite takes no slot, so it leaves no gap.
        if (const Ref<Sprite> sprite = SpriteOf(character)) {
            Slots[used++]->Sprite = sprite;
        }
    }
    // Runs over every slot, so a shorter text hides the tail of a longer one before it.
    for (size_t i = 0; i < Slots.size(); ++i) {
        Slots[i]->SetEnabled(i < used);
    }
    Layout(used);
}

Ref<Sprite> SpriteDigitsText::SpriteOf(char character) const {
    switch (character) {
    case '+':
        return Plus;
    case '-':
        return Minus;
    case ',':
    case '.':
        return Dot;
    case 'B':
    case 'b':
        return B;
    case 'K':
    case 'k':
        return K;
    case 'M':
    case 'm':
        return M;
    default:
        // A character below '0' turns into a huge size_t, so the one upper test rejects it too.
        // Digits may also hold fewer than ten.
        const auto digit = static_cast<size_t>(character - '0');
        return digit < 10 && digit < Digits.size() ? Digits[digit] : nullptr;
    }
}

void SpriteDigitsText::Layout(size_t count) {
    const float step = Spacing * KerningScale;
    // Three characters at a step of 0.5 start at -0.5 * 2 * 0.5 = -0.5 and stand at -0.5, 0 and
    // 0.5.
    const float first = -0.5f * (static_cast<float>(count) - 1.0f) * step;
    for (size_t i = 0; i < count; ++i) {
        TransformExtensions::SetLocalX(Slots[i]->GetTransform(), first + static_cast<float>(i) * step);
    }
}

Color SpriteDigitsText::Color() const {
    return !Slots.empty() && Slots.front() ? Slots.front()->Color : engine::Color::White;
}

void SpriteDigitsText::SetColor(engine::Color color) {
    for (const Handle<SpriteRenderer>& slot : Slots) {
        if (slot) {
            slot->Color = color;
        }
    }
}

}
