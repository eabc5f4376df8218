/*
 * Outlines text with four recoloured copies, one shifted towards each corner. The shift is
 * EffectDistance times BestFitFactor, which reads the label that WhenStarted finds and is 1
 * without it.
 */
#include "presentation/widgets/layout/BestFitOutline.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(BestFitOutline, Shadow) {}

void BestFitOutline::ModifyVertices(std::vector<TextVertex>& vertices) {
    static constexpr Vector2 Corners[] = {{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}};
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Vector2 distance = EffectDistance * BestFitFactor();
    // Taken before the list grows, so that only the original vertices are copied: 6 become 30.
    const size_t count = vertices.size();
    for (const Vector2 corner : Corners) {
        for (size_t index = 0; index < count; ++index) {
            vertices.push_back(Shifted(vertices[index], distance * corner));
        }
    }
    // The text itself goes last, to be drawn over its copies.
    std::ranges::rotate(vertices, vertices.begin() + count);
}

void BestFitOutline::WhenStarted() {
    _text = GetComponent<Label>();
}

float BestFitOutline::BestFitFactor() const {
    if (!_text || !_text->Style().BestFit || _text->FontSize() <= 1.0f) {
        return 1.0f;
    }
    // With a font size of 41 fitted to 20, the factor is 20 / 40 = 0.5. The check above keeps the
    // divisor over zero.
    return _text->Arranged().FittedSize() / (_text->FontSize() - 1.0f);
}

}
