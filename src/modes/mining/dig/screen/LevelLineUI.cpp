/*
 * Places a line across the field at the configured visible depth and shows the level reached as
 * localised text. After the start it is driven by events: level progress refreshes the text, while
 * a change of the field's size or of the screen rectangles moves the line.
 */
#include "modes/mining/dig/screen/LevelLineUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/FieldScalerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/ScreenRectsUI.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(LevelLineUI, Component) {
    FIELD(Dependencies);
    FIELD(LineContainer);
    FIELD(LevelText);
}

const MiningConfig& LevelLineUI::Config() {
    return *Profile().Mining().Config();
}

game::ScreenRectsUI& LevelLineUI::ScreenRectsUI() const {
    return *Dependencies->ScreenRectsUI;
}

void LevelLineUI::WhenCreated() {
    _lineContainerParent = LineContainer->GetTransform().Parent();
}

void LevelLineUI::WhenStarted() {
    Dependencies->Mining().LevelUpdater().OnLevelProgressChanged().Add(this, &LevelLineUI::RefreshLevelText);
    Dependencies->FieldScalerUI->OnSizeChanged.Add(this, &LevelLineUI::RefreshLinePosition);
    ScreenRectsUI().OnRectsChanged.Add(this, &LevelLineUI::RefreshLinePosition);
    // Both are refreshed once by hand, since nothing raised before the subscriptions reached this
    // object.
    RefreshLevelText();
    RefreshLinePosition();
}

void LevelLineUI::RefreshLevelText() {
    const std::int32_t level = Dependencies->Mining().LevelUpdater().CeilProgress();
    // Progress can change without reaching a new whole number, so the text is rebuilt only when
    // the rounded level differs.
    if (level == _levelMetersProgress) {
        return;
    }
    _levelMetersProgress = level;
    LevelText->SetText(Localized("mining_ui.level_meters", level));
}

void LevelLineUI::RefreshLinePosition() {
    const Rect field = ScreenRectsUI().FieldRect();
    const MiningConfig::FieldSettings& settings = Config().Field;
    // The point is halfway across the field and VisibleDepth rows from the rectangle's Y. With Y
    // 200, height 800, 8 rows and depth 6, that is 200 + 800 / 8 * 6 = 800.
    const Vector2 screenPoint = {field.X + field.Width * 0.5f, field.Y + field.Height /
                                                                             static_cast<float>(settings.Height) *
                                                                             static_cast<float>(settings.VisibleDepth)};
    // The point is converted into the parent's space because the line is positioned relative to
    // its parent. If the conversion gives nothing, the line keeps its last place.
    if (const std::optional<Vector2> local = engine::CanvasSpace::ScreenToLocal(*_lineContainerParent, screenPoint)) {
        LineContainer->SetAnchoredPosition(*local);
    }
}

}
