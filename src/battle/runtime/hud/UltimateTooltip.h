/*
 * Pairs a tooltip with the component that opens it: the component makes the tooltip from
 * TooltipTemplate and passes it the bonus to describe.
 */
#pragma once

#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

class UltimateBonus;

/// Says what an ultimate does.
class UltimateTooltip final : public AbstractTooltipOf<TitleWithDescriptionTooltipView> {
public:
    using AbstractTooltipOf::AbstractTooltipOf;

    // Set it through SetData, which also refreshes the view; a plain assignment leaves the old
    // text on show.
    Ref<UltimateBonus> Ultimate;

    void SetData(const Ref<UltimateBonus>& bonus);

private:
    void OnRefreshView(TitleWithDescriptionTooltipView& view) override;
};

/// Shows that tooltip when its object is pressed.
class ShowUltimateBonusTooltip final : public ShowTooltipOnPress {
public:
    Handle<TitleWithDescriptionTooltipView> TooltipTemplate;

    void SetTo(const Ref<UltimateBonus>& bonus);

private:
    Ref<AbstractTooltip> CreateTooltip() override;
};

}
