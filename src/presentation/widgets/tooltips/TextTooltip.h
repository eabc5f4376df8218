#pragma once

#include "presentation/widgets/tooltips/ShowTooltipOnPress.h"

namespace engine {

class Label;

}

namespace game {

/// A bubble with one text.
class TextTooltipView final : public AbstractTooltipView {
public:
    Handle<Label> Text;
};

/// A tooltip of one text.
class TextTooltip final : public AbstractTooltipOf<TextTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    void SetData(std::string text);

private:
    void OnRefreshView(TextTooltipView& view) override;

    std::string _text;
};

/// Shows a TextTooltip when its object is pressed.
class TextShowTooltip final : public ShowTooltipOnPress {
public:
    Handle<TextTooltipView> TooltipTemplate;
    TooltipTailPosition TailPosition = TooltipTailPosition::Bottom;

    void SetTo(std::string text);

private:
    Ref<AbstractTooltip> CreateTooltip() override;
};

/// Gives a TextShowTooltip a fixed text when it starts.
class TextShowTooltipSetText final : public Component {
public:
    Handle<game::TextShowTooltip> TextShowTooltip;
    std::string Text;  ///< A key.

    void CheckContent() const;

private:
    void WhenStarted() override;
};

}
