/*
 * Draws one task row from the live task and its value at the battle's start: the text shows the
 * difference, and the bar splits into the part held before and a green part gained since. Init()
 * switches the row's objects on or off each time, so a pooled row can be given another task.
 */
#include "meta/campaign/result/OrderBoardTaskChangeUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/IAchievementConfig.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(OrderBoardTaskChangeUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Description).Optional();
    FIELD(Completed).Optional();
    FIELD(AddContainer).Optional();
    FIELD(AddText).Optional();
    FIELD(Progress).Optional();
    FIELD(ProgressText).Optional();
    FIELD(FillGreen).Optional();
}

void OrderBoardTaskChangeUI::Init(const Achievement& task, const BattleStats::OrderBoardTaskInfo& prev) {
    const Ref<Sprite> icon = task.Config ? task.Config->Icon() : nullptr;
    if (Icon) {
        Icon->GetSceneObject().SetActive(icon != nullptr);
        if (icon) {
            Icon->SetSprite(icon);
        }
    }
    if (Description) {
        Description->SetText(task.Description());
    }
    const bool completed = task.IsCompleted();
    if (Completed) {
        Completed->SetActive(completed);
    }
    if (AddContainer) {
        AddContainer->SetActive(!completed);
    }
    if (AddText) {
        AddText->SetText("+" + StringExtensions::ToCurrenyString(task.Value - prev.Value));
    }
    if (ProgressText) {
        ProgressText->SetText(task.ProgressText());
    }
    const float span = task.RequiredAmount - task.FromValue;
    // Progress is measured from FromValue: with FromValue 10, a required 30 and 15 at the start,
    // the bar begins at (15 - 10) / (30 - 10) = 0.25. A span of zero or less counts as full, which
    // avoids the division.
    const float start = span > 0.0f ? std::clamp((prev.Value - task.FromValue) / span, 0.0f, 1.0f) : 1.0f;
    if (Progress) {
        Progress->SetValueWithoutNotify(start);
    }
    if (FillGreen) {
        RectTransform& rect = FillGreen->UseRectTransform();
        // max() stops the green part from turning inside out if the progress now lies below the
        // start.
        rect.SetAnchors({start, 0.0f}, {std::max(start, task.ProgressValue()), 1.0f});
        rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    }
}

}
