#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Image;
}

namespace game {

class BattleResult;
class PvpUI;
class Text;

/// The arena's panel in the modes list: the player's place, league and tickets, or the gate's text while it is shut.
/// Coming back from an arena battle opens the arena screen, once for that battle.
class PvpModePanel final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Notification;  ///< Optional.
    Handle<SceneObject> UnlockedContainer;
    Handle<engine::Image> LeagueIcon;
    Handle<Text> League;
    Handle<Text> Tickets;
    Handle<SceneObject> LockedContainer;
    Handle<Text> LockedText;
    Handle<SceneObject> UnactiveFade;  ///< Optional: laid over while no ticket is left.
    Handle<game::PvpUI> PvpUI;         ///< The arena screen.

    /// The last battle result that already opened the arena screen.
    static inline Ref<game::BattleResult> LastBattleResult;

    void StartLevel();
    void RefreshUI();

private:
    void WhenCreated() override;
};

}
