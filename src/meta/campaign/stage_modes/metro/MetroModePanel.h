#pragma once

#include "meta/campaign/stage_modes/AlternativeModePanel.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

class BattleResult;
class Button;
class ItemListUI;
class MetroComponent;
class MetroMapUI;
class Text;

/// The metro's entry in the modes list: the run's row, the enemies' power, the time left, tickets and the last won
/// node's reward. Coming back from a metro battle, it opens the map.
class MetroModePanel final : public AlternativeModePanel, public IGetCurrentPlayer {
public:
    Handle<game::MetroMapUI> MetroMapUI;
    Handle<Text> StageText;
    Handle<Text> PowerText;
    Handle<Text> TimerText;
    Handle<Text> TicketsText;
    Handle<ItemListUI> Rewards;                ///< Optional.
    Handle<SceneObject> NotificationBadge;     ///< Optional.
    Handle<SceneObject> AdsNotificationBadge;  ///< Optional.
    Handle<SceneObject> UnlockedContainer;     ///< Optional.
    Handle<SceneObject> LockedContainer;       ///< Optional.
    Handle<Text> LockedText;                   ///< Optional.
    Handle<SceneObject> UnactiveFade;          ///< Optional.
    Handle<game::Button> OpenButton;

    /// The last battle result that reopened the map.
    static inline Ref<BattleResult> LastBattleResult;

    void RefreshUI();
    bool CanContinue();
    void OnOpenClicked();

private:
    void WhenCreated() override;
    MetroComponent* Metro() const;
    void UpdatePower();
    void UpdateNotifications();
    void UpdateTimer();
    void UpdateTickets();
};

}
