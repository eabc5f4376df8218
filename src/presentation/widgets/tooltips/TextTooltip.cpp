/*
 * Shows a single text in a bubble. SetTo makes the tooltip if there is none yet and stores the
 * text in it; OnRefreshView writes it to the label whenever a view is filled.
 */
#include "presentation/widgets/tooltips/TextTooltip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(TextTooltipView, AbstractTooltipView) {
    FIELD(Text);
}

DESCRIBE(TextShowTooltip, ShowTooltipOnPress) {
    FIELD(TooltipTemplate);
    FIELD(TailPosition);
}

DESCRIBE(TextShowTooltipSetText, Component) {
    FIELD(TextShowTooltip);
    FIELD(Text);
    type.Shorthand("Text");
}

void TextTooltip::SetData(std::string text) {
    _text = std::move(text);
    // Updates a tooltip that is open; otherwise the text waits for the next Show.
    RefreshView();
}

void TextTooltip::OnRefreshView(TextTooltipView& view) {
    view.Text->SetText(_text);
}

void TextShowTooltip::SetTo(std::string text) {
    TooltipAs<TextTooltip>().SetData(std::move(text));
}

Ref<AbstractTooltip> TextShowTooltip::CreateTooltip() {
    const auto tooltip = New<TextTooltip>(TooltipTemplate, GetSceneObject(), GetRectTransform());
    tooltip->SetTailPosition(TailPosition);
    return tooltip;
}

void TextShowTooltipSetText::CheckContent() const {
    TextTables::RequireKey(Text);
}

void TextShowTooltipSetText::WhenStarted() {
    if (TextShowTooltip) {
        // The key is looked up once, so the tooltip keeps this wording until SetTo is called
        // again.
        TextShowTooltip->SetTo(Localized(Text));
    }
}

}
