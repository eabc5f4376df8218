/*
 * Copies an achievement's state into the widgets once per call; later progress shows only when
 * SetTo is called again.
 */
#include "meta/orderboard/OrderBoardQuestElement.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/IAchievementConfig.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ProgressBar.h"

namespace game {

DESCRIBE(OrderBoardQuestElement, Component) {
    FIELD(Icon);
    FIELD(Progress);
    FIELD(ProgressText).Optional();
    FIELD(Text);
}

void OrderBoardQuestElement::SetTo(const Achievement& achievement) {
    Ref<Sprite> icon = achievement.Config->Icon();
    // An icon supplied by the achievement's type beats the configured one, unless it is null. With
    // neither, the image keeps its sprite.
    if (const auto* custom = dynamic_cast<const IAchievementCustomIcon*>(achievement.Config->Type().Get())) {
        if (Ref<Sprite> typeIcon = custom->GetIcon()) {
            icon = typeIcon;
        }
    }
    if (icon) {
        Icon->SetSprite(icon);
    }
    // The bar starts at FromValue, not zero: from 10 to 30, a value of 20 is the midpoint.
    Progress->SetMinValue(achievement.FromValue);
    Progress->SetMaxValue(achievement.RequiredAmount);
    Progress->SetValueWithoutNotify(achievement.Value);
    if (ProgressText) {
        ProgressText->SetText(achievement.ProgressText());
    }
    Text->SetText(achievement.Description());
}

}
