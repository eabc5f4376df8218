#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class BattleResult;
class Button;
class ItemListUI;
class Text;

/// The zoo's panel in the modes list: its stage, tickets, the enemy power of the moment it was made and what the stage
/// pays. Coming back from a zoo battle, it opens the start popup.
class ZooModePanel final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> CaptionText;
    Handle<game::Button> StartButton;
    Handle<SceneObject> StartButtonNotification;  ///< Optional.
    Handle<SceneObject> AdsNotification;          ///< Optional.
    Handle<Text> RemainText;
    Handle<Text> PowerText;
    Handle<ItemListUI> Rewards;             ///< Optional.
    Handle<SceneObject> UnlockedContainer;  ///< Optional.
    Handle<SceneObject> LockedContainer;    ///< Optional.
    Handle<Text> LockedText;                ///< Optional.
    Handle<SceneObject> UnactiveFade;       ///< Optional.
    ArenaConfig::ScaleConfig ScaleConfig;

    /// The last battle result that reopened the start popup.
    static inline Ref<BattleResult> LastBattleResult;

    void RefreshUI();
    void StartLevel();
    bool CanContinue();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void ShowLocked();

    bool _created = false;
};

}
