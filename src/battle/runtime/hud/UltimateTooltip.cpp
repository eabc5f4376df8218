/*
 * Fills the title and description of an ultimate's tooltip, and makes that tooltip for the object
 * that is pressed. SetTo hands the bonus to SetData, which stores it before it refreshes the view,
 * because the refresh reads the bonus without a null check.
 */
#include "battle/runtime/hud/UltimateTooltip.h"

#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/hero/StatActions.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ShowUltimateBonusTooltip, ShowTooltipOnPress) {
    FIELD(TooltipTemplate);
}

void UltimateTooltip::SetData(const Ref<UltimateBonus>& bonus) {
    Ultimate = bonus;
    RefreshView();
}

void UltimateTooltip::OnRefreshView(TitleWithDescriptionTooltipView& view) {
    // Null unless the bonus's action yields an AddHeroStat. Only then is there a number to put
    // into the description.
    const auto stat = UnitActionExtension::GetAction<HeroActions::AddHeroStat>(Ultimate->AddAction);
    view.Title->SetText(Localized(Ultimate->Title));
    view.Description->SetText(stat ? Localized(Ultimate->Description, stat->StatValue())
                                   : Localized(Ultimate->Description));
}

void ShowUltimateBonusTooltip::SetTo(const Ref<UltimateBonus>& bonus) {
    TooltipAs<UltimateTooltip>().SetData(bonus);
}

Ref<AbstractTooltip> ShowUltimateBonusTooltip::CreateTooltip() {
    return New<UltimateTooltip>(TooltipTemplate, GetSceneObject(), GetRectTransform());
}

}
