#pragma once

#include "presentation/animation/TextAnimator.h"

namespace game {

/// Makes the letters of the label beside it bob. It takes their places once, when it starts, and does not follow a
/// later change of the text.
class UITextAnimator final : public Component {
public:
    Handle<Label> TextComponent;
    Ref<TextAnimator> Animator;

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
