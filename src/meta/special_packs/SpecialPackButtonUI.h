#pragma once

#include "meta/menu/RefreshableUI.h"

namespace engine {

class Image;

}

namespace game {

class Text;

/// The special packs' button of the main screen: it shows each running category in turn, its pack's icon, discount
/// and time left, with a badge while a daily reward waits; hidden while none runs.
class SpecialPackButtonUI final : public RefreshableUI {
public:
    Handle<SceneObject> ButtonContainer;
    Handle<engine::Image> Icon;
    Handle<Text> ValueText;
    Handle<Text> RemainTime;
    Handle<SceneObject> Notificator;
    float ChangeCategoryTime = 3.0f;  ///< Seconds that each category stays on the button.
    float VisibleTime = 0.0f;
    int32_t LastRefreshSecond = 0;

    void Refresh() override;
    /// Opens the popup on the preferred category.
    void ShowUI();

private:
    void WhenStarted() override;
    void EachFrame() override;
};

}
