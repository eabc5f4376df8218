#pragma once

#include "engine/ui/Label.h"

namespace game {

/// An effect that displaces the characters of a label from where they were when it was made.
class TextAnimator : public virtual Object {
public:
    TextAnimator(Label& label, std::vector<Vector3> vertices);

    const Label::CharacterInfo& CharacterInfo(int index) const { return TextInfo.at(index); }
    /// Shows the effect as it is at that time. Nothing adds up from call to call.
    void Apply(float time);
    /// Displaces a copy of the rest positions.
    virtual void Do(float time, std::span<Vector3> vertices) = 0;

protected:
    const Handle<Label> TextComponent;
    const std::vector<Vector3> Vertices;  ///< Four for each visible character.
    const int CharacterCount;
    std::vector<Label::CharacterInfo> TextInfo;

private:
    std::vector<Vector3> _displaced;
};

/// The letters bob up and down in a wave.
class BounceAnimation final : public TextAnimator {
public:
    using TextAnimator::TextAnimator;

    void Do(float time, std::span<Vector3> vertices) override;
};

}
