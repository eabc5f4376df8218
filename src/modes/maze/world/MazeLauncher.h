#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class MazeAttackEffectPlayer;
class MazeCamera;
class MazeUI;

/// The maze scene's start: builds the arena that the saved maze names and the world around it, and disposes the
/// world when the scene goes. A scene opened before the game booted restarts the loading.
class MazeLauncher final : public BehaviourWithPlayerProfile {
public:
    Handle<MazeCamera> Camera;
    Handle<MazeAttackEffectPlayer> AttackEffectPlayer;
    Handle<game::MazeUI> MazeUI;

    /// The template path of an arena by its name.
    static std::string ArenaTemplatePath(const std::string& arenaName);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
