#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Button;

/// The main screen's button to the modes list, with the badges of the modes' tickets.
class AlternativeModesButton final : public RefreshableUI {
public:
    Handle<SceneObject> Budge;     ///< Optional.
    Handle<SceneObject> BudgeAds;  ///< Optional.
    Handle<game::Button> Button;
    Handle<SceneObject> Locked;    ///< Optional.
    Handle<SceneObject> Unlocked;  ///< Optional.

    void Refresh() override;
    void Open();

private:
    void WhenStarted() override;
    void UpdateBadges();
};

}
