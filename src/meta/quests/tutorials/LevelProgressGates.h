#pragma once

#include "core/math/Comparator.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;

/// The gates below compare the main campaign's level with QuestLevel once, when they are created: a level gained
/// while they exist changes nothing until they are created anew.
class LevelProgressGate : public BehaviourWithPlayerProfile {
public:
    ComparatorInt QuestLevel;

    void WhenCreated() final;

protected:
    virtual void ApplyGate(bool met) = 0;
};

/// Makes a button interactable, or not, by the player's progress.
class UIButtonDisableByLevelProgress final : public LevelProgressGate {
public:
    bool Interactable = true;     ///< The flag when the level is met; its opposite when not.
    Handle<game::Button> Button;  ///< None: the button on this object.

protected:
    void ApplyGate(bool met) override;
};

/// Greys an object out fully while the level is met, and takes its UI effect off while it is not.
class UIGrayscaleByLevelProgress final : public LevelProgressGate {
public:
    Handle<SceneObject> Object;  ///< None: this object.

protected:
    void ApplyGate(bool met) override;
};

/// Shows or hides an object by the player's progress.
class UIHideByLevelProgress final : public LevelProgressGate {
public:
    bool Show = true;            ///< Active when the level is met; the opposite when not.
    Handle<SceneObject> Object;  ///< None: this object.

protected:
    void ApplyGate(bool met) override;
};

}
