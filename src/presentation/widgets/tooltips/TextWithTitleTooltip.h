#pragma once

#include "presentation/widgets/tooltips/ShowTooltipOnPress.h"

namespace engine {

class Label;

}

namespace game {

/// A bubble with a title over a description.
class TitleWithDescriptionTooltipView final : public AbstractTooltipView {
public:
    Handle<Label> Title;
    Handle<Label> Description;
};

/// A tooltip of a title and a text.
class TextWithTitleTooltip final : public AbstractTooltipOf<TitleWithDescriptionTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    void SetData(std::string title, std::string text);

private:
    void OnRefreshView(TitleWithDescriptionTooltipView& view) override;

    std::string _title;
    std::string _text;
};

/// Shows a TextWithTitleTooltip above its object when that is pressed.
class TitleWithDescriptionShowTooltip final : public ShowTooltipOnPress {
public:
    Handle<TitleWithDescriptionTooltipView> TooltipTemplate;

    void SetTo(std::string title, std::string description);

private:
    Ref<AbstractTooltip> CreateTooltip() override;
};

}
