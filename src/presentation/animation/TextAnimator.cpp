/*
 * Displaces the corners of a label's characters on a fresh copy of their rest positions and hands
 * the result to the label. Character data is read once, in the constructor, so an animator fits
 * only the text it was made for.
 */
#include "presentation/animation/TextAnimator.h"

#include <cmath>

namespace game {

TextAnimator::TextAnimator(Label& label, std::vector<Vector3> vertices)
    : TextComponent(label), Vertices(std::move(vertices)), CharacterCount(label.CharacterCount()) {
    for (int index = 0; index < CharacterCount; ++index) {
        TextInfo.push_back(label.GetCharacterInfo(index));
    }
}

void TextAnimator::Apply(float time) {
    _displaced = Vertices;
    Do(time, _displaced);
    TextComponent->SetVertices(_displaced);
}

void BounceAnimation::Do(float time, std::span<Vector3> vertices) {
    constexpr float RadiansPerCharacter = 0.2f;
    constexpr float Height = 10.0f;
    for (int index = 0; index < CharacterCount; ++index) {
        const Label::CharacterInfo& character = CharacterInfo(index);
        // A hidden character is skipped but still takes its step in the wave, as the phase counts
        // its index.
        if (!character.IsVisible) {
            continue;
        }
        // At time 0, character 5 rises by sin(1) * 10, about 8.4; one full wave spans about 31
        // characters.
        const float rise = std::sin(RadiansPerCharacter * static_cast<float>(index) + time) * Height;
        for (Vector3& corner : vertices.subspan(character.FirstVertex, 4)) {
            corner.Y += rise;
        }
    }
}

}
