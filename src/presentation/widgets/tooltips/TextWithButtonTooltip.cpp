/*
 * Shows a text and a button whose label, icon, amount and action are set from outside. SetData
 * stores them in the tooltip and refreshes; as views are borrowed, OnRefreshView writes every part
 * anew and hides those not in use. A press goes from the view's button through OnButton to the
 * stored action. OnButton does not hide the tooltip, so an action that should close it has to do
 * so itself.
 */
#include "presentation/widgets/tooltips/TextWithButtonTooltip.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(TextWithButtonTooltipView, AbstractTooltipView) {
    FIELD(Text);
    FIELD(Button);
    FIELD(ButtonText);
    FIELD(Icon);
    FIELD(AmountText);
}

DESCRIBE(TextWithButtonShowTooltip, ShowTooltipOnPress) {
    FIELD(TooltipTemplate);
    FIELD(TailPosition);
    METHOD(Hide);
}

void TextWithButtonTooltip::SetData(std::string text, std::string buttonText, Callback onButton) {
    // Passing no icon and no amount also clears those of an earlier call.
    SetData(std::move(text), std::move(buttonText), nullptr, std::nullopt, std::move(onButton));
}

void TextWithButtonTooltip::SetData(std::string text, std::string buttonText, Ref<Sprite> buttonIcon,
                                    std::optional<std::string> buttonAmount, Callback onButton) {
    _text = std::move(text);
    _buttonText = std::move(buttonText);
    _buttonIcon = std::move(buttonIcon);
    _buttonAmount = std::move(buttonAmount);
    _onButtonAction = std::move(onButton);
    // One refresh after all the fields are set keeps old and new data from mixing in the view.
    RefreshView();
}

void TextWithButtonTooltip::OnRefreshView(TextWithButtonTooltipView& view) {
    view.Text->SetText(_text);
    view.ButtonText->SetText(_buttonText);
    view.Icon->SetSprite(_buttonIcon);
    view.Icon->SetActive(_buttonIcon != nullptr);
    view.AmountText->SetText(_buttonAmount.value_or(""));
    view.AmountText->SetActive(_buttonAmount.has_value());
    // The same view is filled many times, and without clearing, each refresh would add a handler
    // and one press would run the action repeatedly. Clearing also drops handlers that others have
    // added to this button.
    view.Button->onClick().Clear();
    view.Button->onClick().Add(this, &TextWithButtonTooltip::OnButton);
}

void TextWithButtonTooltip::OnButton() {
    // A copy, as the action may well give the tooltip new data.
    if (const Callback action = _onButtonAction) {
        action();
    }
}

void TextWithButtonShowTooltip::SetTo(std::string text, std::string buttonText, Callback onButton) {
    TooltipAs<TextWithButtonTooltip>().SetData(std::move(text), std::move(buttonText), std::move(onButton));
}

void TextWithButtonShowTooltip::SetTo(std::string text, std::string buttonText, Ref<Sprite> buttonIcon,
                                      std::optional<std::string> buttonAmount, Callback onButton) {
    TooltipAs<TextWithButtonTooltip>().SetData(std::move(text), std::move(buttonText), std::move(buttonIcon),
                                               std::move(buttonAmount), std::move(onButton));
}

// Makes the tooltip if there is none yet; without a view, hiding it does nothing.
void TextWithButtonShowTooltip::Hide() {
    Tooltip().Hide();
}

Ref<AbstractTooltip> TextWithButtonShowTooltip::CreateTooltip() {
    const auto tooltip = New<TextWithButtonTooltip>(TooltipTemplate, GetSceneObject(), GetRectTransform());
    // Set before the tooltip is handed out, so its first Show already uses this side.
    tooltip->SetTailPosition(TailPosition);
    return tooltip;
}

}
