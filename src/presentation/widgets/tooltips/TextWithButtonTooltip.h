#pragma once

#include "presentation/widgets/tooltips/ShowTooltipOnPress.h"

#include <optional>

namespace engine {

class Image;
class Label;
class Sprite;

}

namespace game {

class Button;

/// A bubble with a text and a button, which may show a price.
class TextWithButtonTooltipView final : public AbstractTooltipView {
public:
    Handle<Label> Text;
    Handle<game::Button> Button;
    Handle<Label> ButtonText;
    Handle<Image> Icon;
    Handle<Label> AmountText;
};

/// A tooltip that offers an action.
class TextWithButtonTooltip final : public AbstractTooltipOf<TextWithButtonTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    void SetData(std::string text, std::string buttonText, Callback onButton);
    /// The icon and the amount are each hidden when there is none.
    void SetData(std::string text, std::string buttonText, Ref<Sprite> buttonIcon,
                 std::optional<std::string> buttonAmount, Callback onButton);

private:
    void OnRefreshView(TextWithButtonTooltipView& view) override;
    void OnButton();

    std::string _text;
    std::string _buttonText;
    Ref<Sprite> _buttonIcon;
    std::optional<std::string> _buttonAmount;
    Callback _onButtonAction;
};

/// Shows a TextWithButtonTooltip when its object is pressed.
class TextWithButtonShowTooltip final : public ShowTooltipOnPress {
public:
    Handle<TextWithButtonTooltipView> TooltipTemplate;
    TooltipTailPosition TailPosition = TooltipTailPosition::Bottom;

    void SetTo(std::string text, std::string buttonText, Callback onButton);
    void SetTo(std::string text, std::string buttonText, Ref<Sprite> buttonIcon,
               std::optional<std::string> buttonAmount, Callback onButton);
    void Hide();

private:
    Ref<AbstractTooltip> CreateTooltip() override;
};

}
