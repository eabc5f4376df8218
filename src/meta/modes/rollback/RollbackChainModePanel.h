#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class AlternativeModePanel;
class Button;
class ItemListUI;
class Text;

/// The rollback chain's panel in the modes list: stage and level, enemy power, tickets and what the stage pays.
/// A run that ended is rolled back here, before anything is shown.
class RollbackChainModePanel final : public BehaviourWithPlayerProfile {
public:
    Handle<AlternativeModePanel> ModePanel;  ///< Optional.
    Handle<SceneObject> InfoPopupTemplate;   ///< Optional.
    Handle<Text> CaptionText;                ///< Optional.
    Handle<Text> PowerText;                  ///< Optional.
    Handle<Text> TicketsText;                ///< Optional.
    Handle<ItemListUI> Rewards;              ///< Optional.
    Handle<game::Button> StartButton;
    Handle<SceneObject> StartButtonNotification;  ///< Optional.
    Handle<game::Button> InfoButton;              ///< Optional.
    Handle<SceneObject> UnlockedContainer;        ///< Optional.
    Handle<SceneObject> LockedContainer;          ///< Optional.
    Handle<Text> LockedText;                      ///< Optional.
    Handle<SceneObject> UnactiveFade;             ///< Optional.

    void StartLevel();
    void ShowInfo();
    bool CanContinue() const;

private:
    void WhenCreated() override;
    void ShowLocked();
};

}
