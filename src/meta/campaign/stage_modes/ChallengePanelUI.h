#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class BattleResult;
class Button;
class ChallengeConfig;
class ItemListUI;
class Text;
class TimeControllerTextUI;

/// The challenges' panel in the modes list: the current challenge with its stage, tickets, rewards and refill timer.
/// Coming back from a challenge battle, it opens the start popup again.
class ChallengePanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Icon;        ///< Optional.
    Handle<ItemListUI> Rewards;        ///< Optional.
    Handle<Text> Caption;              ///< Optional.
    Handle<Text> LockedText;           ///< Optional.
    Handle<Text> AttempsText;          ///< Optional.
    Handle<SceneObject> Locked;        ///< Optional.
    Handle<SceneObject> UnactiveFade;  ///< Optional.
    Handle<game::Button> StartButton;
    Handle<SceneObject> Notification;        ///< Optional.
    Handle<SceneObject> InfoPopupTemplate;   ///< Optional.
    Handle<SceneObject> TimerContainer;      ///< Optional.
    Handle<TimeControllerTextUI> TimerText;  ///< Optional.
    Handle<Text> StageText;                  ///< Optional.
    const ChallengeConfig* Challenge = nullptr;

    /// The last battle result that reopened the start popup.
    static inline Ref<BattleResult> LastBattleResult;

    void OnPlay();
    void ShowInfo();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void RefreshState();
    void UpdateTimer();
    void ShowTickets();

    int _shownRemain = -1;
    int _shownTickets = -1;
};

}
