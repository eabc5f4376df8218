#pragma once

#include "meta/avatars/PlayerIconUI.h"

namespace engine {
class Animator;
}

namespace game {

/// A face in the lava king's crowd, or the player's own: it hops from level to level, and the lose hop ends with it
/// gone.
class LavaKingAvatar final : public PlayerIconUI {
public:
    Handle<engine::Animator> Animator;  ///< Optional.

    /// Plays "Move" or "Lose"; a lose without an animator hides the face at once.
    void Play(bool lose);
    /// Called at the end of the lose animation.
    void OnLoseAnimationEnd();
};

/// One heart of the run's lives.
class LavaKingLiveUI final : public Component {
public:
    Handle<SceneObject> FullHeart;
    Handle<SceneObject> HeartLoseFx;  ///< Optional.

    void SetFull(bool full);
    /// The heart empties with its effect, which goes out after a moment.
    void Lose();
    void HideLoseFx();
};

}
