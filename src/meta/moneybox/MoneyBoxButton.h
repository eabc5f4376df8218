#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The money box's button of the main screen: the gems gathered or "full", and how long the box still runs. It goes
/// away while no box runs.
class MoneyBoxButton final : public RefreshableUI {
public:
    /// The device preference that holds the day the popup was last opened.
    static constexpr const char* kShowKey = "MoneyBoxShowed";

    Handle<Text> TimerText;
    Handle<Text> Budge;
    Handle<SceneObject> GemsIcon;   ///< Optional.
    Handle<SceneObject> BudgeFull;  ///< Optional.

    void Refresh() override;
    void OnShow();

private:
    void UpdateTimer();
    void WhenCreated() override;
};

}
