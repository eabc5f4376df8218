#pragma once

#include "battle/runtime/hero/HeroControls.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

#include <optional>

namespace game {

class Hero;
class IBattleLauncherEvents;
class NewOnScreenStick;

/// Steers the battle's hero by keys, gamepad and touch, and slides it along the walls that it presses against.
class HeroInputController final : public Component, public HeroControls::IHeroActions {
public:
    Handle<Component> Launcher;                       ///< Its object must have an IBattleLauncherEvents.
    Handle<game::NewOnScreenStick> NewOnScreenStick;  ///< Optional.
    bool InputEnabled = true;                         ///< Off while something else, such as a bot, drives the hero.

    void SetHero(Handle<Hero> hero);
    /// For modes that build or rebind a hero of their own.
    void SetHeroDirectly(Handle<Hero> hero) { SetHero(hero); }
    /// Switching it off hides the stick and stops the hero.
    void SetInputActive(bool active);

    void OnMove(const InputContext& context) override;
    /// From the stick, whose deflection does not matter.
    void OnDirectionChanged(Vector2 direction);
    /// The last input, bent by the contact if there is one.
    Vector2 CorrectDirectionByWall(const std::optional<Collision>& collision) const;
    /// The direction has length 1; the normal points away from the obstacle.
    static Vector2 CorrectDirectionByObstacle(Vector2 direction, float magnitude, Vector2 normal);

    /// None when the launcher is no such thing.
    Handle<IBattleLauncherEvents> LauncherEvents() const;

    void CheckContent() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFixedStep() override;
    void EachLateFrame() override;

    void SubscribeToBattle();
    void HandleHeroCreated();
    void HandleCollisionStay(const Collision& collision);
    void ListenToContacts(bool listen);
    void ShowStick(bool shown);
    void HandleInput(Vector2 direction);
    void Steer(const std::optional<Collision>& contact);

    Handle<Hero> _hero;
    Vector2 _moveDirection;
    std::optional<Collision> _lastCollision;  ///< Of this frame.
    bool _unsubscribeFromLuancher = false;
    bool _isInputActive = true;
    Ref<HeroControls> _heroControls;
    bool _isBent = false;       ///< The hero's direction was last set against a wall.
    bool _touchedWall = false;  ///< Since the last fixed step.
};

}
