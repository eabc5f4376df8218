/*
 * Shows a titled text on a widget by keeping the two strings in the tooltip and writing them into
 * a view's labels on refresh. SetTo passes its strings through TooltipAs to SetData.
 */
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(TitleWithDescriptionTooltipView, AbstractTooltipView) {
    FIELD(Title);
    FIELD(Description);
}

DESCRIBE(TitleWithDescriptionShowTooltip, ShowTooltipOnPress) {
    FIELD(TooltipTemplate);
}

void TextWithTitleTooltip::SetData(std::string title, std::string text) {
    // Both strings are stored before the refresh, because OnRefreshView reads them from the
    // members and not from arguments.
    _title = std::move(title);
    _text = std::move(text);
    RefreshView();
}

void TextWithTitleTooltip::OnRefreshView(TitleWithDescriptionTooltipView& view) {
    view.Title->SetText(_title);
    view.Description->SetText(_text);
}

void TitleWithDescriptionShowTooltip::SetTo(std::string title, std::string description) {
    TooltipAs<TextWithTitleTooltip>().SetData(std::move(title), std::move(description));
}

Ref<AbstractTooltip> TitleWithDescriptionShowTooltip::CreateTooltip() {
    return New<TextWithTitleTooltip>(TooltipTemplate, GetSceneObject(), GetRectTransform());
}

}
