#pragma once

#include "battle/units/effects/Drop.h"

namespace engine {

class Collider;
class SpriteRenderer;

}

namespace game {

class Hero;
class OnTriggerEnter2DDelegate;
class UnitHealth;

/// A chest. The hero's count of chests grows as soon as it is dropped.
class DropChest final : public Drop {
protected:
    void CompleteInit() override;
};

/// A drop that shows its item's icon.
class DropWithIcon : public Drop {
public:
    Handle<SpriteRenderer> Icon;  ///< Optional.

protected:
    void CompleteInit() override;
};

/// An ultimate's icon on the back of its rarity.
class DropUltimate final : public DropWithIcon {
public:
    Handle<SpriteRenderer> Back;

protected:
    void CompleteInit() override;
};

/// Flies only to a hero who is hurt. At full health it is taken by walking onto it.
class DropHealth final : public Drop {
public:
    Handle<Collider> Trigger;                        ///< The one that the collector senses.
    Handle<OnTriggerEnter2DDelegate> PlayerTrigger;  ///< On a child that senses heroes.
    Handle<game::Hero> Hero;

    void ReturnToPool() override;

protected:
    void CompleteInit() override;
    void WhenDestroyed() override;

private:
    void RefreshTrigger();
    void OnEnterPlayerTrigger(Collider& other);
    void ForgetHero();
};

}
